#include "engine/audio/sound_reader.h"

#include "engine/core/log.h"
#include "engine/io/files.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace kestrune {
namespace {

constexpr std::int64_t windowFrames = 2048;
/// Kept from one window to the next, since interpolation looks back.
constexpr std::int64_t overlapFrames = 4;
/// Left and right samples together: nothing longer is decoded in one piece, whatever a header claims (32 MB).
constexpr std::int64_t mostSamplesAtOnce = 1 << 23;
/// The most frames one byte can stand for at a format's best compression. An MP3 frame of 576 samples takes at least
/// 24 bytes. A FLAC frame of 65535 silent samples, and an Ogg page of 255 empty packets of up to 4096 frames each,
/// take a few bytes for every 8192 frames.
constexpr std::int64_t mpegFramesPerByte = 24;
constexpr std::int64_t packedFramesPerByte = 8192;
/// Other codings of samples in a plain container (ADPCM, GSM and the like) spend at least one bit on a sample.
constexpr std::int64_t codedSamplesPerByte = 8;

float sane(float sample)
{
    return std::isfinite(sample) ? sample : 0;
}

/// Bytes a sample takes when samples are stored as they are, or 0.
int plainSampleBytes(int format)
{
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_ULAW:
    case SF_FORMAT_ALAW: return 1;
    case SF_FORMAT_PCM_16: return 2;
    case SF_FORMAT_PCM_24: return 3;
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT: return 4;
    case SF_FORMAT_DOUBLE: return 8;
    default: return 0;
    }
}

bool isPacked(int format)
{
    const int type = format & SF_FORMAT_TYPEMASK;
    return type == SF_FORMAT_FLAC || type == SF_FORMAT_OGG || type == SF_FORMAT_MPEG || type == SF_FORMAT_CAF;
}

} // namespace

std::shared_ptr<SoundReader> SoundReader::open(const std::string& path)
{
    const std::string found = files::fullPath(path);
    std::shared_ptr<SoundReader> reader(new SoundReader);
    Source& source = reader->mSource;
    if (found.empty()) {
        files::noteMissingFile(path);
        return nullptr;
    }
    if (files::isDecoded(found)) {
        std::optional<std::string> bytes = files::read(found);
        if (!bytes) return nullptr;
        source.bytes = std::move(*bytes);
        source.size = std::ssize(source.bytes);
    } else if (source.file = std::fopen(found.c_str(), "rb"); source.file) {
        source.size = static_cast<std::int64_t>(files::size(found));
    } else {
        logWarning("cannot read {}", found);
        return nullptr;
    }
    if (reader->start()) return reader;
    logWarning("not a sound that can be played: {}", path);
    return nullptr;
}

SoundReader::~SoundReader()
{
    if (mDecoder) sf_close(mDecoder);
    if (mSource.file) std::fclose(mSource.file);
}

bool SoundReader::start()
{
    static constexpr auto self = [](void* reader) -> Source& { return static_cast<SoundReader*>(reader)->mSource; };
    SF_VIRTUAL_IO io{
        .get_filelen = [](void* reader) -> sf_count_t { return self(reader).size; },
        .seek = [](sf_count_t offset, int whence, void* reader) -> sf_count_t {
            Source& source = self(reader);
            const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? source.offset : source.size;
            source.offset = base + std::clamp(offset, -base, source.size - base);
            if (source.file && fseeko(source.file, source.offset, SEEK_SET) != 0) return -1;
            return source.offset;
        },
        .read = [](void* target, sf_count_t count, void* reader) -> sf_count_t {
            Source& source = self(reader);
            const auto wanted = static_cast<std::size_t>(std::max<sf_count_t>(0, count));
            const sf_count_t copied =
                source.file ? static_cast<sf_count_t>(std::fread(target, 1, wanted, source.file))
                            : static_cast<sf_count_t>(source.bytes.copy(static_cast<char*>(target), wanted,
                                                                        static_cast<std::size_t>(source.offset)));
            source.offset += copied;
            return copied;
        },
        .tell = [](void* reader) -> sf_count_t { return self(reader).offset; },
    };
    const bool statedIfMpeg = mpegStatesItsLength();
    SF_INFO info{};
    mDecoder = sf_open_virtual(&io, SFM_READ, &info, this);
    if (!mDecoder || info.samplerate <= 0 || info.channels <= 0) return false;
    mSampleRate = info.samplerate;
    mChannels = info.channels;
    mLengthIsStated = (info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_MPEG || statedIfMpeg;
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX) return false;
    mFrameCount = std::min<std::int64_t>(info.frames, mostFramesHeld(info.format));
    return mFrameCount > 0;
}

std::string SoundReader::Source::peek(std::int64_t at, std::int64_t count)
{
    if (at < 0 || at >= size) return {};
    count = std::min(count, size - at);
    if (!file) return bytes.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(count));
    std::string read(static_cast<std::size_t>(count), '\0');
    if (fseeko(file, at, SEEK_SET) != 0) return {};
    read.resize(std::fread(read.data(), 1, read.size(), file));
    fseeko(file, offset, SEEK_SET);
    return read;
}

/// Whether the first frame, after any tag, is one that states the sound's length: a Xing or Info frame, whose mark
/// follows the side information, or a VBRI frame, whose mark stands 32 bytes in.
bool SoundReader::mpegStatesItsLength()
{
    constexpr std::int64_t tagHeaderBytes = 10;
    constexpr std::int64_t frameHeaderBytes = 4;
    std::int64_t first = 0;
    const std::string tag = mSource.peek(0, tagHeaderBytes);
    if (tag.size() == tagHeaderBytes && tag.starts_with("ID3")) {
        const auto byte = [&](int i) { return static_cast<std::int64_t>(static_cast<unsigned char>(tag[i]) & 0x7f); };
        const bool footer = (static_cast<unsigned char>(tag[5]) & 0x10) != 0;
        first = tagHeaderBytes * (footer ? 2 : 1) + (byte(6) << 21 | byte(7) << 14 | byte(8) << 7 | byte(9));
    }
    const std::string frame = mSource.peek(first, frameHeaderBytes + 40);
    if (frame.size() < frameHeaderBytes) return false;
    const auto at = [&](std::size_t place) { return static_cast<unsigned char>(frame[place]); };
    if (at(0) != 0xff || (at(1) & 0xe0) != 0xe0) return false;
    const bool mpeg1 = (at(1) & 0x18) == 0x18;
    const bool mono = (at(3) & 0xc0) == 0xc0;
    const std::size_t sideInfoBytes = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    const auto markAt = [&](std::size_t place, std::string_view mark) {
        return place + mark.size() <= frame.size() && frame.compare(place, mark.size(), mark) == 0;
    };
    const std::size_t xing = frameHeaderBytes + sideInfoBytes;
    return markAt(xing, "Xing") || markAt(xing, "Info") || markAt(frameHeaderBytes + 32, "VBRI");
}

/// What the file's size allows, whatever its header says.
std::int64_t SoundReader::mostFramesHeld(int format) const
{
    const std::int64_t bytes = mSource.size;
    if (isPacked(format))
        return bytes * ((format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG ? mpegFramesPerByte : packedFramesPerByte);
    if (const int sampleBytes = plainSampleBytes(format)) return bytes / (sampleBytes * mChannels);
    return bytes * codedSamplesPerByte / mChannels;
}

SoundFrame SoundReader::frame(std::int64_t index)
{
    if (index < 0 || index >= mFrameCount) return {};
    if (index < mWindowStart || index >= mWindowStart + std::ssize(mWindow)) decode(index, windowFrames);
    return index < mFrameCount ? mWindow[index - mWindowStart] : SoundFrame{};
}

void SoundReader::decodeWhole()
{
    if (mFrameCount <= mostSamplesAtOnce / mChannels) decode(0, mFrameCount);
}

bool SoundReader::readsToItsEnd()
{
    const std::int64_t claimed = mFrameCount;
    for (std::int64_t index = 0; index < mFrameCount; index += windowFrames)
        frame(index);
    if (sf_error(mDecoder) != SF_ERR_NO_ERROR) return false;
    return mFrameCount == claimed || !mLengthIsStated;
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
        if (const sf_count_t read = sf_readf_float(mDecoder, unheard.data(), count); read != count) {
            mFrameCount = std::min(mFrameCount, place + read); // the sound ends before its header says
            return false;
        }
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
    if (continues || seek(first)) {
        const sf_count_t read = sf_readf_float(mDecoder, samples.data(), count);
        if (read < count) mFrameCount = std::min(mFrameCount, first + std::max<sf_count_t>(0, read));
    }
    const int right = std::min(1, mChannels - 1);
    for (std::int64_t i = 0; i < count; ++i)
        mWindow.push_back({sane(samples[i * mChannels]), sane(samples[i * mChannels + right])});
}

} // namespace kestrune
