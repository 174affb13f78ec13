/*
 * Mixes one piece of music and a set of effects into the sound device's buffers, and tells how
 * much of the music has been heard. The game's calls and the device's render meet in State, whose
 * shared half is guarded by one mutex; files are opened and decoded outside it, so that render
 * does not wait for them. Every start, stop, resume or seek of the music begins a new run, and
 * progress is counted from that run's start. Without a device, advance moves the voices on instead
 * of render.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/voice.h"
#include "engine/graphics/decoding.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace kestrune {
namespace {

constexpr std::size_t mostEffectsAtOnce = 32;

/// Leaves all but the loudest samples alone, and rounds those off where music and effects add up to too much.
float limit(float sample)
{
    constexpr float knee = 0.9f;
    // A sample of 1.2 has an excess of 0.3, three times the room above the knee, and comes out
    // near 0.9995; the result never passes 1.
    const float excess = std::abs(sample) - knee;
    return excess <= 0 ? sample : std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), sample);
}

/// Between 0 and 1; not a number is silence.
float volumeWithin(float volume)
{
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

/// An effect's sound, read and decoded whole by whoever comes first: the work handed aside, or the first play.
/// Decoding the game's effects took 2 to 15 ms each on the main thread, one a frame while the game loads.
class EffectSound {
public:
    explicit EffectSound(std::string path) : mPath(std::move(path)) {}

    /// Null when the file is missing or is no sound.
    const std::shared_ptr<SoundReader>& take()
    {
        decodeIfWaiting();
        std::unique_lock lock(mMutex);
        // Whoever claimed the work may still be decoding. After this wait mSound is not written
        // again, which is why a reference to it can be returned past the lock.
        mDone.wait(lock, [this] { return mDecoded; });
        return mSound;
    }

    void decodeIfWaiting()
    {
        {
            const std::scoped_lock lock(mMutex);
            // The claim is made under the lock but the decoding is done outside it, so a second
            // caller returns at once and the file is decoded once.
            if (std::exchange(mClaimed, true)) return;
        }
        std::shared_ptr<SoundReader> sound = SoundReader::open(mPath);
        if (sound) sound->decodeWhole();
        const std::scoped_lock lock(mMutex);
        mSound = std::move(sound);
        // Set for a missing file too, or those waiting in take would never wake.
        mDecoded = true;
        mDone.notify_all();
    }

private:
    const std::string mPath;
    std::mutex mMutex;
    std::condition_variable mDone;
    std::shared_ptr<SoundReader> mSound;
    bool mClaimed = false;
    bool mDecoded = false;
};

} // namespace

struct Mixer::State {
    /// When a place in the music is heard.
    struct Mark {
        double position;
        double heardAt;
    };

    // Main thread only.
    std::string preloadedPath;
    std::shared_ptr<SoundReader> preloaded;
    std::map<std::string, std::shared_ptr<EffectSound>> effectSounds;
    Aside aside;
    std::function<void(const std::string&)> effectObserver;
    std::function<double()> clock;

    // Shared with the sound device.
    mutable std::mutex mutex;
    Voice music;
    std::string musicPath;
    float volume = 1;
    // The volume of the last buffer; render hands it to mixInto along with the new one.
    float renderedVolume = 1;
    float effectsVolume = 1;
    // FrameClock starts its sum again when this number changes.
    unsigned run = 0;
    double runStart = 0;      ///< the position from which the run counts; while paused, what was heard last
    std::optional<Mark> mark; ///< of the buffer that was rendered last in this run
    std::map<EffectId, Voice> effects;
    EffectId lastEffect = 0;
    float renderedEffectsVolume = 1;

    // The caller holds the mutex. The mark goes because it belongs to the old place and would give
    // a false position in the new run.
    void beginRun(double position)
    {
        ++run;
        runStart = position;
        mark.reset();
    }

    double heardPosition() const
    {
        if (music.paused) return runStart;
        if (!clock) return music.seconds();
        if (!mark) return runStart;
        // The clock carries the last mark forward: position 10 heard at 5.02 gives 9.98 at clock
        // 5.00. The result never falls before the run's start, nor passes what has been rendered,
        // so it stands still when the device stalls.
        return std::max(runStart, std::min(mark->position + clock() - mark->heardAt, music.seconds()));
    }

    void forgetEndedEffects()
    {
        std::erase_if(effects, [](const auto& entry) { return entry.second.ended(); });
    }

    // Touches only the effects in the map now; one started later is not paused.
    void setEffectsPaused(bool paused)
    {
        const std::scoped_lock lock(mutex);
        for (auto& [id, voice] : effects)
            voice.paused = paused;
    }
};

Mixer::Mixer(Aside aside) : mState(std::make_unique<State>())
{
    mState->aside = aside ? std::move(aside) : Aside{[](std::function<void()> work) { runOnWorker(std::move(work)); }};
}

Mixer::~Mixer() = default;

void Mixer::preloadMusic(const std::string& path)
{
    mState->preloaded = SoundReader::open(path);
    mState->preloadedPath = path;
}

void Mixer::playMusic(const std::string& path, bool loop)
{
    const bool ready = mState->preloaded && mState->preloadedPath == path;
    // A preloaded sound is moved out and so serves one play; playing the same path again opens the
    // file anew.
    Voice voice{.sound = ready ? std::move(mState->preloaded) : SoundReader::open(path), .loop = loop};

    const std::scoped_lock lock(mState->mutex);
    // The old music ends up in voice, which was declared before the lock and so is destroyed after
    // the mutex is released.
    std::swap(mState->music, voice);
    mState->musicPath = path;
    mState->renderedVolume = mState->volume;
    mState->beginRun(0);
}

void Mixer::stopMusic()
{
    const std::scoped_lock lock(mState->mutex);
    mState->music = {};
    mState->beginRun(0);
}

void Mixer::pauseMusic()
{
    const std::scoped_lock lock(mState->mutex);
    if (!mState->music.sounding()) return;
    // Must come before paused is set, since heardPosition then returns runStart itself.
    mState->runStart = mState->heardPosition();
    mState->music.paused = true;
}

void Mixer::resumeMusic()
{
    const std::scoped_lock lock(mState->mutex);
    if (!mState->music.paused) return;
    mState->music.paused = false;
    // Counts on from what was heard at the pause, not from what had been rendered, which is
    // further ahead.
    mState->beginRun(mState->runStart);
}

void Mixer::seekMusic(double seconds)
{
    const std::scoped_lock lock(mState->mutex);
    Voice& music = mState->music;
    // A NaN would pass through the clamp.
    if (!music.sound || std::isnan(seconds)) return;
    music.cursor = std::round(std::clamp(seconds, 0.0, music.sound->duration()) * music.sound->sampleRate());
    // The run starts from the rounded cursor, not from the seconds asked for.
    mState->beginRun(music.seconds());
}

bool Mixer::isMusicPlaying() const
{
    return musicProgress().playing;
}

double Mixer::musicPosition() const
{
    const std::scoped_lock lock(mState->mutex);
    const Voice& music = mState->music;
    if (!music.sound) return 0;
    const double heard = mState->heardPosition();
    // In a loop of 60 seconds, 65 heard is position 5; without a loop it stays at 60.
    return music.loop ? std::fmod(heard, music.sound->duration()) : std::min(heard, music.sound->duration());
}

std::string Mixer::musicPath() const
{
    const std::scoped_lock lock(mState->mutex);
    return mState->music.ended() ? "" : mState->musicPath;
}

void Mixer::setMusicVolume(float volume)
{
    const std::scoped_lock lock(mState->mutex);
    mState->volume = volumeWithin(volume);
}

float Mixer::musicVolume() const
{
    const std::scoped_lock lock(mState->mutex);
    return mState->volume;
}

void Mixer::setEffectsVolume(float volume)
{
    const std::scoped_lock lock(mState->mutex);
    mState->effectsVolume = volumeWithin(volume);
}

float Mixer::effectsVolume() const
{
    const std::scoped_lock lock(mState->mutex);
    return mState->effectsVolume;
}

void Mixer::preloadEffect(const std::string& path)
{
    const auto [entry, added] = mState->effectSounds.try_emplace(path);
    if (!added) return;
    entry->second = std::make_shared<EffectSound>(path);
    // One that nobody plays meanwhile is decoded aside even if the mixer has gone.
    mState->aside([sound = entry->second] { sound->decodeIfWaiting(); });
}

EffectId Mixer::playEffect(const std::string& path, bool loop)
{
    // Told of every request, even when the file turns out to be missing.
    if (mState->effectObserver) mState->effectObserver(path);
    auto [entry, added] = mState->effectSounds.try_emplace(path);
    if (added) entry->second = std::make_shared<EffectSound>(path);
    // May hold up the main thread while a worker finishes decoding, but the mixer's mutex is not
    // held meanwhile. A failed file keeps its entry, so it is not tried again.
    const std::shared_ptr<SoundReader>& sound = entry->second->take();
    if (!sound) return noEffect;

    const std::scoped_lock lock(mState->mutex);
    // Ids rise and the map is ordered by them, so the first entry is the oldest: a 33rd effect
    // cuts that one off, looping or not.
    if (mState->effects.size() >= mostEffectsAtOnce) mState->effects.erase(mState->effects.begin());
    mState->effects[++mState->lastEffect] = {.sound = sound, .loop = loop};
    return mState->lastEffect;
}

void Mixer::stopEffect(EffectId id)
{
    const std::scoped_lock lock(mState->mutex);
    // An id whose effect has already ended is no longer in the map, and nothing happens.
    mState->effects.erase(id);
}

void Mixer::stopAllEffects()
{
    const std::scoped_lock lock(mState->mutex);
    mState->effects.clear();
}

void Mixer::pauseAllEffects()
{
    mState->setEffectsPaused(true);
}

void Mixer::resumeAllEffects()
{
    mState->setEffectsPaused(false);
}

void Mixer::observeEffects(std::function<void(const std::string&)> observer)
{
    mState->effectObserver = std::move(observer);
}

void Mixer::setClock(std::function<double()> clock)
{
    // Set without the lock, as render never reads the clock: its time comes as an argument.
    mState->clock = std::move(clock);
}

void Mixer::render(std::span<float> samples, double heardAt)
{
    std::ranges::fill(samples, 0.0f);
    State& state = *mState;
    const std::scoped_lock lock(state.mutex);
    // Taken before mixInto moves the cursor, so the mark pairs the buffer's first sample with the
    // time it is heard.
    if (state.music.sounding()) state.mark = {state.music.seconds(), heardAt};
    state.music.mixInto(samples, sampleRate, state.renderedVolume, state.volume);
    state.renderedVolume = state.volume;
    for (auto& [id, voice] : state.effects)
        voice.mixInto(samples, sampleRate, state.renderedEffectsVolume, state.effectsVolume);
    state.renderedEffectsVolume = state.effectsVolume;
    state.forgetEndedEffects();
    // Applied to the finished sum, as voices that are quiet alone can be too loud together.
    std::ranges::transform(samples, samples.begin(), limit);
}

void Mixer::advance(double seconds)
{
    const std::scoped_lock lock(mState->mutex);
    // No mark is made here; with no clock set, heardPosition reads the cursor directly.
    mState->music.advance(seconds);
    for (auto& [id, voice] : mState->effects)
        voice.advance(seconds);
    mState->forgetEndedEffects();
}

MusicProgress Mixer::musicProgress() const
{
    const std::scoped_lock lock(mState->mutex);
    // Read under one lock, so that the run and the time heard in it belong together.
    return {mState->music.sounding(), mState->run, mState->heardPosition() - mState->runStart};
}

Mixer& mixer()
{
    static auto* const instance = new Mixer; // outlives the nodes that stop their sounds as they end
    return *instance;
}

} // namespace kestrune
