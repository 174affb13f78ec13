/*
 * Works on stereo sound held in memory: it evens loudness, sets peaks, trims tails and cuts fading
 * excerpts. Levels in decibels become factors through gainOf, and scale applies a factor to both
 * sides of a frame, which keeps the balance between left and right. evenLoudness measures first,
 * scales the whole music by one gain and limits last, since that gain can push peaks over the
 * ceiling.
 */
#include "tools/bake/sound/audio.h"

#include "tools/bake/sound/loudness.h"

#include <algorithm>
#include <cmath>

namespace kestrune::bake {
namespace {

constexpr double songLoudness = -16; ///< LUFS
constexpr float songCeiling = -2.5;  ///< dB; MP3 overshoots a little

float gainOf(float decibels)
{
    return std::pow(10.f, decibels / 20);
}

float peakOf(const Frame& frame)
{
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

float peakOf(const Audio& audio)
{
    // The floor keeps the peak of silence above zero, so that setPeak can divide by it.
    float peak = 1e-9f;
    for (const Frame& frame : audio)
        peak = std::max(peak, peakOf(frame));
    return peak;
}

void scale(Frame& frame, float gain)
{
    frame.left *= gain;
    frame.right *= gain;
}

void fadeOut(Audio& audio, double seconds)
{
    const size_t length = std::min(framesIn(seconds), audio.size());
    // Counts back from the end: the last frame is scaled to 0 and earlier ones rise towards 1.
    for (size_t left = 0; left < length; ++left)
        scale(audio[audio.size() - 1 - left], static_cast<float>(left) / length);
}

/// The gain dips ahead of each peak rather than delaying the sound, so that no note moves.
void limit(Audio& audio, float ceiling)
{
    const float attack = 1.f / framesIn(0.01);
    const float release = 1.f / framesIn(0.25);
    std::vector<float> gains(audio.size() + 1, 1);
    // Runs backwards so that a peak also lowers the frames before it. A peak at twice the ceiling
    // needs a gain of 0.5; at 1/441 a frame, the dip begins about 220 frames, or 5 ms, ahead.
    for (size_t index = audio.size(); index-- > 0;)
        gains[index] = std::min(ceiling / std::max(peakOf(audio[index]), ceiling), gains[index + 1] + attack);
    float gain = 1;
    for (size_t index = 0; index < audio.size(); ++index) {
        // The gain drops as soon as a frame needs it but climbs back by one release step a frame:
        // from 0.5 to 1 takes about 0.125 s.
        gain = std::min(gains[index], gain + release);
        scale(audio[index], gain);
    }
}

} // namespace

void evenLoudness(Audio& audio)
{
    const double loudness = loudnessOf({&audio.front().left, 2 * audio.size()}, sampleRate);
    const float gain = gainOf(static_cast<float>(songLoudness - loudness));
    for (Frame& frame : audio)
        scale(frame, gain);
    limit(audio, gainOf(songCeiling));
}

void setPeak(Audio& audio, float decibels)
{
    const float gain = gainOf(decibels) / peakOf(audio);
    for (Frame& frame : audio)
        scale(frame, gain);
}

void trimTail(Audio& audio)
{
    // At -40 dB, this is a hundredth of the sound's own peak, so quiet and loud sounds are cut
    // alike.
    const float audible = peakOf(audio) * gainOf(-40);
    while (audio.size() > 1 && peakOf(audio.back()) < audible)
        audio.pop_back();
    fadeOut(audio, 0.03);
}

Audio excerpt(const Audio& audio, double fromSeconds, double seconds)
{
    // Times outside the sound are moved to its nearest end, so the part can be shorter than asked
    // for.
    const auto at = [&](double time) { return audio.begin() + std::min(framesIn(std::max(time, 0.0)), audio.size()); };
    Audio part(at(fromSeconds), at(fromSeconds + seconds));
    fadeOut(part, 1.2);
    // Fading the end of the reversed part fades in its start.
    std::ranges::reverse(part);
    fadeOut(part, 0.02);
    std::ranges::reverse(part);
    return part;
}

} // namespace kestrune::bake
