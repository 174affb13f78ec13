/*
 * Renders voices to stereo audio with FluidSynth, offline and in one pass. A voice's index is its
 * MIDI channel. The strokes become one sorted list of key events; synthesize then alternates
 * between rendering up to the next event's frame and sending that event, so the length of the
 * audio so far serves as the clock. The font has to be loaded before a channel is set up, and the
 * channels set up before the first event is sent.
 */
#include "tools/bake/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <fluidsynth.h>
#include <memory>
#include <mutex>

namespace kestrune::bake {
namespace {

constexpr double tailSeconds = 1.2;
constexpr int drumBank = 128;
constexpr float fullVolumeLevel = 8; ///< dB: room to raise the quiet instruments
enum Controller { volume = 7, pan = 10, reverbSend = 91 };

// The order of the fields is the sort order, since the defaulted comparison goes through them as
// declared. Velocity stands right after frame so that a release, with 0, precedes a press at the
// same frame; otherwise a repeated key would be silenced as soon as it is struck.
struct KeyEvent {
    size_t frame = 0;
    int velocity = 0; ///< 0 lets go
    int channel = 0;
    int key = 0;

    auto operator<=>(const KeyEvent&) const = default;
};

/// In order; at one frame, keys are let go before any is pressed.
std::vector<KeyEvent> eventsOf(const std::vector<Voice>& voices)
{
    std::vector<KeyEvent> events;
    for (int channel = 0; channel < std::ssize(voices); ++channel) {
        for (const Stroke& stroke : voices[channel].strokes) {
            events.push_back({framesIn(stroke.start), stroke.velocity, channel, stroke.key});
            // A release comes at least one frame after its press. At the same frame it would sort
            // first and leave the key sounding.
            events.push_back({std::max(framesIn(stroke.end), framesIn(stroke.start) + 1), 0, channel, stroke.key});
        }
    }
    std::ranges::sort(events);
    return events;
}

class Synth {
public:
    Synth()
    {
        static std::mutex mutex; // the library sets itself up with the first synthesizer, unguarded
        const std::lock_guard lock(mutex);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        mSettings.reset(new_fluid_settings());
        fluid_settings_t* settings = mSettings.get();
        fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
        // The font is 140 MB, of which a tune needs a few.
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        fluid_settings_setint(settings, "synth.threadsafe-api", 0);
        fluid_settings_setint(settings, "synth.polyphony", 48);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        fluid_settings_setnum(settings, "synth.reverb.room-size", 0.55);
        fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
        fluid_settings_setnum(settings, "synth.reverb.level", 0.7);
        mSynth.reset(new_fluid_synth(settings));
    }

    bool loadFont()
    {
        mFont = mSynth ? fluid_synth_sfload(mSynth.get(), soundFontPath, 0) : FLUID_FAILED;
        return mFont != FLUID_FAILED;
    }

    void setUp(int channel, const Voice& voice)
    {
        const Instrument& instrument = *voice.instrument;
        fluid_synth_program_select(mSynth.get(), channel, mFont, instrument.isDrumKit ? drumBank : 0,
                                   instrument.program);
        // The level is only ever lowered: whatever exceeds the instrument's loudness by more than
        // 8 dB is cut to 0 dB, the controller's full 127.
        const float decibels = std::min(voice.level - instrument.loudness - fullVolumeLevel, 0.f);
        // Divided by 40, not 20, because amplitude follows the square of the MIDI volume. A voice
        // at its instrument's own loudness gets -8 dB, so 127 * 10^(-0.2), about 80.
        fluid_synth_cc(mSynth.get(), channel, volume, std::lround(127 * std::pow(10.f, decibels / 40)));
        fluid_synth_cc(mSynth.get(), channel, pan, std::lround(64 + 63 * voice.pan));
        fluid_synth_cc(mSynth.get(), channel, reverbSend, 70);
    }

    void send(const KeyEvent& event) { fluid_synth_noteon(mSynth.get(), event.channel, event.key, event.velocity); }

    void renderUpTo(Audio& audio, size_t frame)
    {
        const size_t from = audio.size();
        // Events that share a frame are sent with no rendering between them.
        if (frame <= from) return;
        audio.resize(frame);
        float* samples = &audio[from].left;
        // Both channels go into the same buffer, left at offset 0 and right at offset 1 with a
        // stride of 2, so Audio's frames must be two adjacent floats. The pointer is taken after
        // the resize, which may move the buffer.
        fluid_synth_write_float(mSynth.get(), static_cast<int>(frame - from), samples, 0, 2, samples, 1, 2);
    }

private:
    // Declared before mSynth, and so destroyed after it: the settings must outlive the synthesizer
    // made from them.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> mSettings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> mSynth{nullptr, delete_fluid_synth};
    int mFont = FLUID_FAILED;
};

} // namespace

std::optional<Audio> synthesize(const std::vector<Voice>& voices)
{
    Synth synth;
    if (!synth.loadFont()) return std::nullopt;
    for (int channel = 0; channel < std::ssize(voices); ++channel)
        if (!voices[channel].strokes.empty()) synth.setUp(channel, voices[channel]);
    Audio audio;
    for (const KeyEvent& event : eventsOf(voices)) {
        synth.renderUpTo(audio, event.frame);
        synth.send(event);
    }
    // Here the audio ends at the last event, so the tail gives releases and reverb 1.2 s to fade.
    // Without strokes the result is just that tail.
    synth.renderUpTo(audio, audio.size() + framesIn(tailSeconds));
    return audio;
}

} // namespace kestrune::bake
