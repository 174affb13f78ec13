/*
 * Resamples a playing sound to the output's rate and adds it to a buffer. The cursor carries the
 * place from one call to the next, and reading a frame may shorten the sound.
 */
#include "engine/audio/voice.h"

#include <cmath>

namespace kestrune {
namespace {

/// The Catmull-Rom curve through four samples, at `t` between the middle two.
float interpolate(float a, float b, float c, float d, float t)
{
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

SoundFrame frameAt(SoundReader& sound, double place)
{
    const auto index = static_cast<std::int64_t>(place);
    const auto t = static_cast<float>(place - static_cast<double>(index));
    // A cursor on a whole frame needs no neighbours, as when both rates are equal.
    if (t == 0) return sound.frame(index);
    const SoundFrame a = sound.frame(index - 1), b = sound.frame(index);
    const SoundFrame c = sound.frame(index + 1), d = sound.frame(index + 2);
    return {interpolate(a[0], b[0], c[0], d[0], t), interpolate(a[1], b[1], c[1], d[1], t)};
}

} // namespace

void Voice::advance(double seconds)
{
    if (sounding()) cursor += seconds * sound->sampleRate();
}

void Voice::mixInto(std::span<float> samples, int outputRate, float fromGain, float toGain)
{
    if (!sounding()) return;
    const double step = static_cast<double>(sound->sampleRate()) / outputRate;
    const auto length = static_cast<double>(sound->frameCount());
    for (std::size_t i = 0; i + 1 < samples.size() && !ended(); i += 2, cursor += step) {
        // Only the place read is wrapped: in a loop of 100 frames, cursor 250.5 reads at 50.5. The
        // loop's test asks `ended()` anew, since reading can lower the frame count.
        const SoundFrame frame = frameAt(*sound, cursor < length ? cursor : std::fmod(cursor, length));
        const float gain = std::lerp(fromGain, toGain, static_cast<float>(i) / static_cast<float>(samples.size()));
        samples[i] += frame[0] * gain;
        samples[i + 1] += frame[1] * gain;
    }
}

} // namespace kestrune
