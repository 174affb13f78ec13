#pragma once

#include "engine/audio/music_progress.h"

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace kestrune {

using EffectId = unsigned;
/// The id of an effect that is not played.
constexpr EffectId noEffect = ~0u;

/// One music stream and any number of overlapping effects. A file that is missing or is no sound gives a log line
/// and silence. The game calls it on the main thread; `render` may come from the sound device's.
class Mixer {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;
    /// Runs a piece of work on another thread, after what it was given before.
    using Aside = std::function<void(std::function<void()>)>;

    /// An effect preloaded is read and decoded `aside`: the picture workers by default.
    explicit Mixer(Aside aside = {});
    ~Mixer();

    void preloadMusic(const std::string& path);
    /// Replaces the music and starts it from its beginning.
    void playMusic(const std::string& path, bool loop = false);
    void stopMusic();
    void pauseMusic();
    /// Goes on with paused music; does nothing after a stop.
    void resumeMusic();
    /// Exact to the sample; paused music stays paused.
    void seekMusic(double seconds);
    bool isMusicPlaying() const;
    /// The position being heard, in seconds; 0 without music.
    double musicPosition() const;
    /// The file that is playing or paused, or "".
    std::string musicPath() const;
    /// From 0 to 1; it outlasts the track.
    void setMusicVolume(float volume);
    float musicVolume() const;

    /// From 0 to 1, for every effect, those that play already too.
    void setEffectsVolume(float volume);
    float effectsVolume() const;
    /// Reads and decodes it aside, so that the caller goes on at once; playing it before that is done decodes it then
    /// and there, unless that has begun aside, which is then waited for.
    void preloadEffect(const std::string& path);
    EffectId playEffect(const std::string& path, bool loop = false);
    void stopEffect(EffectId id);
    void stopAllEffects();
    /// Holds the effects that are playing now; later ones play as usual.
    void pauseAllEffects();
    void resumeAllEffects();
    /// Tells `observer` of every effect that is asked to play.
    void observeEffects(std::function<void(const std::string& path)> observer);

    // The output's side: a sound device calls `render`, a silent or stepped output calls `advance`.
    /// The monotonic clock, in seconds, on which `render` is told its times; empty for an output that advances.
    void setClock(std::function<double()> clock);
    /// Fills `samples` (left, right, left, ...), the first of which will be heard at the time `heardAt`.
    void render(std::span<float> samples, double heardAt);
    /// Lets time pass as if that much had been rendered and heard.
    void advance(double seconds);
    MusicProgress musicProgress() const;

private:
    struct State;
    std::unique_ptr<State> mState;
};

/// The game's mixer.
Mixer& mixer();

} // namespace kestrune
