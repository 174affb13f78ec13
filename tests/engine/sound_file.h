#pragma once

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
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

/// The bytes of a sound whose header claims `claimed` frames, however many it holds: a FLAC file's stream header holds
/// 36 bits of them, a WAV file's data chunk its length in bytes.
inline std::string withClaimedLength(std::string bytes, int format, std::uint64_t claimed, int frameBytes = 2)
{
    if ((format & SF_FORMAT_TYPEMASK) == SF_FORMAT_FLAC) {
        constexpr std::size_t countAt = 4 + 4 + 13; // "fLaC", a block header, then the stream header's fields
        bytes[countAt] = static_cast<char>((bytes[countAt] & 0xF0) | ((claimed >> 32) & 0x0F));
        for (int i = 0; i < 4; ++i)
            bytes[countAt + 1 + i] = static_cast<char>(claimed >> (24 - 8 * i));
    } else {
        const std::size_t data = bytes.find("data") + 4;
        const auto length = static_cast<std::uint32_t>(std::min<std::uint64_t>(claimed * frameBytes, 0xFFFFFFF0u));
        for (int i = 0; i < 4; ++i)
            bytes[data + i] = static_cast<char>(length >> (8 * i));
    }
    return bytes;
}

} // namespace kestrune
