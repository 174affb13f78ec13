#include "engine/audio/sound_reader.h"

#include "engine/core/log.h"
#include "engine/io/files.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kestrune {
namespace {

constexpr std::int64_t windowFrames = 2048;
/// Kept from one window to the next, since interpolation looks back.
constexpr std::int64_t overlapFrames = 4;
/// A header may claim any length; nothing longer than this is decoded in one piece.
constexpr std::int64_t mostFramesAtOnce = 1 << 22;

float sane(float sample)
{
    return std::isfinite(sample) ? sample : 0;
}

} // namespace

std::shared_ptr<SoundReader> SoundReader::open(const std::string& path)
{
    std::optional<std::string> bytes = files::read(path);
    if (!bytes) return nullptr;
    std::shared_ptr<SoundReader> reader(new SoundReader(std::move(*bytes)));
    if (reader->start()) return reader;
    logWarning("not a sound that can be played: {}", path);
    return nullptr;
}

SoundReader::~SoundReader()
{
    if (mDecoder) sf_close(mDecoder);
}

bool SoundReader::start()
{
    static constexpr auto self = [](void* reader) -> SoundReader& { return *static_cast<SoundReader*>(reader); };
    SF_VIRTUAL_IO memory{
        .get_filelen = [](void* reader) -> sf_count_t { return std::ssize(self(reader).mBytes); },
        .seek = [](sf_count_t offset, int whence, void* reader) -> sf_count_t {
            const sf_count_t size = std::ssize(self(reader).mBytes);
            const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self(reader).mByteOffset : size;
            return self(reader).mByteOffset = base + std::clamp(offset, -base, size - base);
        },
        .read = [](void* target, sf_count_t count, void* reader) -> sf_count_t {
            const sf_count_t copied =
                self(reader).mBytes.copy(static_cast<char*>(target), count, self(reader).mByteOffset);
            self(reader).mByteOffset += copied;
            return copied;
        },
        .tell = [](void* reader) -> sf_count_t { return self(reader).mByteOffset; },
    };
    SF_INFO info{};
    mDecoder = sf_open_virtual(&memory, SFM_READ, &info, this);
    if (!mDecoder || info.samplerate <= 0 || info.channels <= 0) return false;
    mSampleRate = info.samplerate;
    mChannels = info.channels;
    mFrameCount = info.frames;
    return mFrameCount > 0 && mFrameCount != SF_COUNT_MAX;
}

SoundFrame SoundReader::frame(std::int64_t index)
{
    if (index < 0 || index >= mFrameCount) return {};
    if (index < mWindowStart || index >= mWindowStart + std::ssize(mWindow)) decode(index, windowFrames);
    return mWindow[index - mWindowStart];
}

void SoundReader::decodeWhole()
{
    if (mFrameCount <= mostFramesAtOnce) decode(0, mFrameCount);
}

/// The library's own seek is exact only with help. An MP3 frame borrows bits from those before it, so the decoder needs
/// a run-up; in an Ogg file, a short hop forward and a seek into the last page both land in the wrong place.
bool SoundReader::seek(std::int64_t frame)
{
    constexpr std::int64_t runUpFrames = 16384;
    constexpr std::int64_t longestOggPage = 1 << 18;
    std::int64_t place = std::max<std::int64_t>(0, std::min(frame - runUpFrames, mFrameCount - longestOggPage));
    if (sf_seek(mDecoder, 0, SEEK_SET) != 0 || sf_seek(mDecoder, place, SEEK_SET) != place) return false;

    std::vector<float> unheard(windowFrames * mChannels);
    for (std::int64_t count = 0; place < frame; place += count) {
        count = std::min(windowFrames, frame - place);
        if (sf_readf_float(mDecoder, unheard.data(), count) != count) return false;
    }
    return true;
}

void SoundReader::decode(std::int64_t first, std::int64_t count)
{
    const std::int64_t windowEnd = mWindowStart + std::ssize(mWindow);
    const bool continues = first >= windowEnd && first < windowEnd + overlapFrames;
    if (continues) first = windowEnd;
    const std::int64_t kept = continues ? std::min(overlapFrames, std::ssize(mWindow)) : 0;
    mWindow.erase(mWindow.begin(), mWindow.end() - kept);
    mWindowStart = first - kept;

    std::vector<float> samples(count * mChannels);
    if (continues || seek(first)) sf_readf_float(mDecoder, samples.data(), count);
    const int right = std::min(1, mChannels - 1);
    for (std::int64_t i = 0; i < count; ++i)
        mWindow.push_back({sane(samples[i * mChannels]), sane(samples[i * mChannels + right])});
}

} // namespace kestrune
