#pragma once

#include <sndfile.h>

#include <functional>
#include <string>
#include <vector>

namespace kestrune {

struct SoundShape {
    int frames;
    int sampleRate = 44100;
    int format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
};

/// Writes a mono sound, and returns its path.
inline std::string writeSound(const std::string& path, SoundShape shape, const std::function<float(int)>& sampleAt)
{
    std::vector<float> samples(shape.frames);
    for (int i = 0; i < shape.frames; ++i)
        samples[i] = sampleAt(i);
    SF_INFO info{.samplerate = shape.sampleRate, .channels = 1, .format = shape.format};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    sf_writef_float(file, samples.data(), shape.frames);
    sf_close(file);
    return path;
}

} // namespace kestrune
