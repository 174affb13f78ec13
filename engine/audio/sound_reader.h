#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct sf_private_tag;

namespace kestrune {

/// One left and one right sample.
using SoundFrame = std::array<float, 2>;

/// Decodes a sound file a piece at a time, from the disk, so that a long one costs no more memory than a short one.
/// The format is told from the bytes, never from the name. The length that a header claims is believed only as far as
/// the file's size allows, and a sound that ends before its claimed length ends there once it is read that far.
class SoundReader {
public:
    /// Null, with a log line, when the file is missing or is no sound.
    static std::shared_ptr<SoundReader> open(const std::string& path);

    SoundReader(const SoundReader&) = delete;
    SoundReader& operator=(const SoundReader&) = delete;
    ~SoundReader();

    int sampleRate() const { return mSampleRate; }
    /// At most what the file's bytes can hold; less once its real end has been read.
    std::int64_t frameCount() const { return mFrameCount; }
    double duration() const { return static_cast<double>(mFrameCount) / mSampleRate; }
    /// Silence outside the sound and past the place where a cut file ends. Cheap when read in order.
    SoundFrame frame(std::int64_t index);
    /// Decodes a short sound once and for all, so that several voices can read it at different places.
    void decodeWhole();
    /// Decodes the whole sound a piece at a time, which a long one takes seconds to do: false when it ends before the
    /// length its header gave, as a file cut short does, or on a decoding error. An MP3 without a frame that states its
    /// length has only a guess from its size, so it is held to decoding alone.
    bool readsToItsEnd();

private:
    /// What the decoder reads: the file itself, or its bytes after the decoding hook.
    struct Source {
        std::FILE* file = nullptr;
        std::string bytes;
        std::int64_t size = 0;
        std::int64_t offset = 0;

        /// Up to count bytes from that place, for a look before the decoder reads.
        std::string peek(std::int64_t at, std::int64_t count);
    };

    SoundReader() = default;
    bool start();
    bool seek(std::int64_t frame);
    void decode(std::int64_t first, std::int64_t count);
    std::int64_t mostFramesHeld(int format) const;
    bool mpegStatesItsLength();

    Source mSource;
    sf_private_tag* mDecoder = nullptr;
    int mSampleRate = 0;
    int mChannels = 0;
    std::int64_t mFrameCount = 0;
    bool mLengthIsStated = true;     ///< false where the length is a guess from the file's size
    std::vector<SoundFrame> mWindow; ///< the decoder stands at its end
    std::int64_t mWindowStart = 0;
};

} // namespace kestrune
