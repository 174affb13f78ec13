#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kestrune::bake {

constexpr int sampleRate = 44100;

struct Frame {
    float left = 0;
    float right = 0;
};

static_assert(sizeof(Frame) == 2 * sizeof(float), "audio is read as left and right samples in turn");

using Audio = std::vector<Frame>;

inline size_t framesIn(double seconds)
{
    return static_cast<size_t>(seconds * sampleRate + 0.5);
}

/// Brings music to the loudness that all songs share, and tames the peaks that would then clip.
void evenLoudness(Audio& audio);

/// Scales a short sound so that its peak lies at `decibels` below full scale.
void setPeak(Audio& audio, float decibels);

/// Cuts off the end once it has died away.
void trimTail(Audio& audio);

/// A stretch that fades in and out, and so can be looped.
Audio excerpt(const Audio& audio, double fromSeconds, double seconds);

/// With the header that lets a decoder drop the encoder's delay: it gives back as many frames, at the same times.
std::optional<std::string> encodeMp3(const Audio& audio);

} // namespace kestrune::bake
