#include "desktop/host/music_tags.h"

#include "engine/core/log.h"
#include "engine/text/utf8.h"

#include <taglib/aifffile.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/tag.h>
#include <taglib/tiostream.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>

#include <algorithm>
#include <fstream>

// Tags are read whole, so tags larger than any real ones are first measured from the headers around them. Such a file
// is then shown to the tag reader without them, so that its length can still be read and it is listed by its name.
// Only a file whose kind is known from its first bytes is measured, and the reader of that kind alone is shown it: the
// tag reader would otherwise choose by the file's name and search past what comes first, where nothing was measured.
namespace kestrune::desktop {
namespace {

/// The kinds of music the game plays, as their first bytes tell them.
enum class Kind { Unknown, Mpeg, Flac, Vorbis, Opus, Wave, Aiff };

/// Metadata blocks of a FLAC file: real ones have a handful, a few more with several covers.
constexpr int mostFlacBlocks = 1024;
/// Chunks of a WAV or AIFF file: real ones have a handful.
constexpr int mostChunks = 1024;
/// Ogg pages up to the end of the tags: a full page holds 64 KB, so this many can carry 256 MB of tags.
constexpr int mostOggPages = 4096;

/// A stretch of what the tag reader is shown: of the file, or bytes of its own in place of the file's.
struct Piece {
    std::uint64_t from = 0;
    std::uint64_t size = 0;
    std::string bytes;
};
/// Nothing while the tags are within bounds, else the file without them; no piece when it cannot be shown so.
using View = std::optional<std::vector<Piece>>;

unsigned byteAt(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

std::uint64_t numberAt(std::string_view bytes, std::size_t at, int count, bool littleEndian)
{
    std::uint64_t number = 0;
    for (int i = 0; i < count; ++i)
        number = number << 8 | byteAt(bytes, at + (littleEndian ? count - 1 - i : i));
    return number;
}

std::string littleEndian(std::uint32_t number)
{
    return {static_cast<char>(number), static_cast<char>(number >> 8), static_cast<char>(number >> 16),
            static_cast<char>(number >> 24)};
}

class FileBytes {
public:
    explicit FileBytes(const std::filesystem::path& path) : mIn(path, std::ios::binary)
    {
        std::error_code error;
        mSize = std::filesystem::file_size(path, error);
        if (error) mSize = 0;
    }

    std::uint64_t size() const { return mSize; }
    /// Fewer at the end of the file.
    std::string at(std::uint64_t offset, std::uint64_t count)
    {
        std::string bytes(offset < mSize ? std::min(count, mSize - offset) : 0, '\0');
        mIn.clear();
        mIn.seekg(static_cast<std::streamoff>(offset));
        mIn.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, mIn.gcount())));
        return bytes;
    }

private:
    std::ifstream mIn;
    std::uint64_t mSize = 0;
};

/// Where the sound begins after a tag at the file's start, which MP3 and some FLAC files have.
std::uint64_t afterLeadingTag(FileBytes& file)
{
    const std::string head = file.at(0, 10);
    if (head.size() < 10 || !head.starts_with("ID3")) return 0;
    std::uint64_t size = 0;
    for (int i = 6; i < 10; ++i)
        size = size << 7 | (byteAt(head, i) & 0x7F);
    const bool footed = byteAt(head, 5) & 0x10;
    return 10 + size + (footed ? 10 : 0);
}

View flacWithout(FileBytes& file, std::uint64_t start, std::uint64_t tags)
{
    constexpr std::uint64_t streamInfoSize = 34;
    std::uint64_t at = start + 4;
    std::string streamInfo;
    for (int block = 0, last = false; !last; ++block) {
        if (block == mostFlacBlocks) return std::vector<Piece>{};
        const std::string head = file.at(at, 4);
        if (head.size() < 4) return std::nullopt; // cut short: the reader finds that out for itself
        last = byteAt(head, 0) & 0x80;
        const std::uint64_t length = numberAt(head, 1, 3, false);
        if ((byteAt(head, 0) & 0x7F) == 0 && streamInfo.empty())
            streamInfo = file.at(at + 4, streamInfoSize);
        else
            tags += length;
        at += 4 + length;
    }
    if (tags <= largestTags) return std::nullopt;
    if (streamInfo.size() < streamInfoSize) return std::vector<Piece>{};
    const std::string lastBlock{'\x80', 0, 0, static_cast<char>(streamInfoSize)};
    return std::vector<Piece>{{.bytes = "fLaC" + lastBlock + streamInfo}, {.from = at, .size = file.size() - at}};
}

std::uint32_t oggChecksum(std::string_view page)
{
    std::uint32_t sum = 0;
    for (const char byte : page) {
        sum ^= static_cast<std::uint32_t>(static_cast<unsigned char>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit)
            sum = sum & 0x80000000u ? sum << 1 ^ 0x04C11DB7u : sum << 1;
    }
    return sum;
}

/// A page of one stream's second packet, its tags, holding none.
std::string emptyTagPage(std::string_view firstPage, std::string_view kind)
{
    const std::string packet = kind.starts_with("\x01vorbis")
                                   ? std::string("\x03vorbis") + std::string(8, '\0') + '\x01'
                               : kind.starts_with("OpusHead") ? "OpusTags" + std::string(8, '\0')
                                                              : "";
    if (packet.empty()) return {};
    std::string page = "OggS" + std::string(10, '\0') + std::string(firstPage.substr(14, 4)) + littleEndian(1) +
                       littleEndian(0) + '\x01' + static_cast<char>(packet.size()) + packet;
    page.replace(22, 4, littleEndian(oggChecksum(page)));
    return page;
}

View oggWithout(FileBytes& file, std::uint64_t start, std::uint64_t tags)
{
    std::uint64_t at = start, firstPageEnd = 0, tagPacket = 0;
    std::string firstPage, kind;
    for (int packet = 0, page = 0; packet < 2; ++page) {
        if (page == mostOggPages) return std::vector<Piece>{};
        const std::string head = file.at(at, 27);
        if (head.size() < 27 || !head.starts_with("OggS")) return std::nullopt;
        const std::string lacing = file.at(at + 27, byteAt(head, 26));
        if (lacing.size() < byteAt(head, 26)) return std::nullopt;
        std::uint64_t body = 0;
        for (const char value : lacing) {
            body += static_cast<unsigned char>(value);
            if (packet == 1) tagPacket += static_cast<unsigned char>(value);
            if (static_cast<unsigned char>(value) < 255) ++packet;
        }
        if (at == start) {
            firstPage = head;
            kind = file.at(at + 27 + lacing.size(), 8);
            firstPageEnd = packet == 1 ? at + 27 + lacing.size() + body : 0;
        }
        at += 27 + lacing.size() + body;
    }
    if (tags + tagPacket <= largestTags) return std::nullopt;
    const std::string tagPage = emptyTagPage(firstPage, kind);
    if (firstPageEnd == 0 || tagPage.empty()) return std::vector<Piece>{};
    return std::vector<Piece>{
        {.from = start, .size = firstPageEnd - start}, {.bytes = tagPage}, {.from = at, .size = file.size() - at}};
}

/// WAV and AIFF: every chunk but the sound's own is renamed as one to be passed over.
View chunksWithout(FileBytes& file, std::uint64_t start, bool little, std::uint64_t tags)
{
    static constexpr std::string_view soundChunks[] = {"fmt ", "data", "fact", "COMM", "SSND"};
    std::vector<Piece> pieces;
    std::uint64_t kept = start;
    for (std::uint64_t at = start + 12, chunk = 0;; ++chunk) {
        if (chunk == mostChunks) return std::vector<Piece>{};
        const std::string head = file.at(at, 8);
        if (head.size() < 8) break;
        const std::uint64_t length = numberAt(head, 4, 4, little);
        if (std::ranges::find(soundChunks, std::string_view(head).substr(0, 4)) == std::end(soundChunks)) {
            tags += length;
            pieces.push_back({.from = kept, .size = at - kept});
            pieces.push_back({.bytes = "JUNK"});
            kept = at + 4;
        }
        at += 8 + length + (length & 1);
    }
    if (tags <= largestTags) return std::nullopt;
    pieces.push_back({.from = kept, .size = file.size() - kept});
    return pieces;
}

/// MP3 and the rest: a tag may also stand at the end, before the short one of the last 128 bytes.
View endTagWithout(FileBytes& file, std::uint64_t start, std::uint64_t tags)
{
    constexpr std::uint64_t footerSize = 32, shortTagSize = 128;
    std::uint64_t end = file.size();
    for (const std::uint64_t before : {footerSize, footerSize + shortTagSize}) {
        const std::string footer = before <= file.size() ? file.at(file.size() - before, footerSize) : "";
        if (!footer.starts_with("APETAGEX")) continue;
        const std::uint64_t size = numberAt(footer, 12, 4, true) + (byteAt(footer, 23) & 0x80 ? footerSize : 0);
        tags += size;
        end = file.size() - before + footerSize - std::min(size, file.size() - before + footerSize);
    }
    if (tags <= largestTags) return std::nullopt;
    return std::vector<Piece>{{.from = start, .size = std::max(end, start) - start}};
}

bool mpegFrameAt(std::string_view head)
{
    return head.size() >= 2 && byteAt(head, 0) == 0xFF && (byteAt(head, 1) & 0xE0) == 0xE0;
}

/// The file's kind from its first bytes: an MP3 or FLAC file may begin with a tag, the rest begin with their own mark.
Kind kindOf(FileBytes& file, std::uint64_t start)
{
    const std::string head = file.at(start, 12);
    if (head.starts_with("fLaC")) return Kind::Flac;
    if (mpegFrameAt(head)) return Kind::Mpeg;
    if (start > 0) return Kind::Unknown;
    if (head.starts_with("RIFF")) return Kind::Wave;
    if (head.starts_with("FORM")) return Kind::Aiff;
    if (!head.starts_with("OggS") || head.size() < 12) return Kind::Unknown;
    const std::string first = file.at(0, 27);
    const std::string packet = first.size() == 27 ? file.at(27 + byteAt(first, 26), 8) : "";
    if (packet.starts_with("\x01vorbis")) return Kind::Vorbis;
    if (packet.starts_with("OpusHead")) return Kind::Opus;
    return Kind::Unknown;
}

/// Nothing while the file's tags are within bounds, else the file without them; no piece when it cannot be shown so,
/// or when it is of no kind that is measured.
View withoutLargeTags(FileBytes& file, Kind& kind)
{
    const std::uint64_t start = std::min(afterLeadingTag(file), file.size());
    kind = kindOf(file, start);
    switch (kind) {
    case Kind::Flac: return flacWithout(file, start, start);
    case Kind::Vorbis:
    case Kind::Opus: return oggWithout(file, start, start);
    case Kind::Wave:
    case Kind::Aiff: return chunksWithout(file, start, kind == Kind::Wave, start);
    case Kind::Mpeg: return endTagWithout(file, start, start);
    case Kind::Unknown: break;
    }
    return std::vector<Piece>{};
}

/// The reader of the file's own kind, never one chosen by its name.
std::unique_ptr<TagLib::File> readerOf(Kind kind, TagLib::IOStream* stream)
{
    TagLib::ID3v2::FrameFactory* frames = TagLib::ID3v2::FrameFactory::instance();
    switch (kind) {
    case Kind::Mpeg: return std::make_unique<TagLib::MPEG::File>(stream, frames);
    case Kind::Flac: return std::make_unique<TagLib::FLAC::File>(stream, frames);
    case Kind::Vorbis: return std::make_unique<TagLib::Ogg::Vorbis::File>(stream);
    case Kind::Opus: return std::make_unique<TagLib::Ogg::Opus::File>(stream);
    case Kind::Wave: return std::make_unique<TagLib::RIFF::WAV::File>(stream);
    case Kind::Aiff: return std::make_unique<TagLib::RIFF::AIFF::File>(stream);
    case Kind::Unknown: break;
    }
    return nullptr;
}

/// The pieces, one after the other, as one file that cannot be written.
class PiecedFile : public TagLib::IOStream {
public:
    PiecedFile(const std::filesystem::path& path, std::vector<Piece> pieces)
        : mName(path.string()), mFile(path), mPieces(std::move(pieces))
    {
        for (Piece& piece : mPieces) {
            if (!piece.bytes.empty()) piece.size = piece.bytes.size();
            mLength += piece.size;
        }
    }

    TagLib::FileName name() const override { return mName.c_str(); }
    TagLib::ByteVector readBlock(unsigned long length) override
    {
        TagLib::ByteVector block;
        std::uint64_t pieceStart = 0;
        for (const Piece& piece : mPieces) {
            const std::uint64_t pieceEnd = pieceStart + piece.size;
            if (block.size() < length && mPosition >= pieceStart && mPosition < pieceEnd) {
                const std::uint64_t inside = mPosition - pieceStart;
                const std::uint64_t count = std::min<std::uint64_t>(length - block.size(), pieceEnd - mPosition);
                const std::string part =
                    piece.bytes.empty() ? mFile.at(piece.from + inside, count) : piece.bytes.substr(inside, count);
                block.append(TagLib::ByteVector(part.data(), static_cast<unsigned>(part.size())));
                mPosition += part.size();
                if (part.size() < count) break;
            }
            pieceStart = pieceEnd;
        }
        return block;
    }
    void writeBlock(const TagLib::ByteVector&) override {}
    void insert(const TagLib::ByteVector&, unsigned long, unsigned long) override {}
    void removeBlock(unsigned long, unsigned long) override {}
    bool readOnly() const override { return true; }
    bool isOpen() const override { return true; }
    void seek(long offset, Position from) override
    {
        const auto base = static_cast<long>(from == Beginning ? 0 : from == Current ? mPosition : mLength);
        mPosition = static_cast<std::uint64_t>(std::clamp(base + offset, 0L, static_cast<long>(mLength)));
    }
    long tell() const override { return static_cast<long>(mPosition); }
    long length() override { return static_cast<long>(mLength); }
    void truncate(long) override {}

private:
    std::string mName;
    FileBytes mFile;
    std::vector<Piece> mPieces;
    std::uint64_t mLength = 0;
    std::uint64_t mPosition = 0;
};

} // namespace

std::optional<LocalMusicInfo> musicOf(const std::filesystem::path& file, int id)
{
    FileBytes bytes(file);
    Kind kind = Kind::Unknown;
    const View view = withoutLargeTags(bytes, kind);
    if (view && view->empty()) {
        logWarning("{} is not listed: it is no music of a known kind, or its tags hold more than any real ones and it "
                   "cannot be read without them",
                   file.string());
        return std::nullopt;
    }
    PiecedFile shown(file, view.value_or(std::vector<Piece>{{.size = bytes.size()}}));
    const std::unique_ptr<TagLib::File> reader = readerOf(kind, &shown);
    const TagLib::AudioProperties* sound = reader && reader->isValid() ? reader->audioProperties() : nullptr;
    if (!sound || sound->lengthInMilliseconds() <= 0) return std::nullopt;
    if (view) logWarning("the tags of {} hold more than any real ones and are not read", file.string());
    const TagLib::Tag* tag = view ? nullptr : reader->tag();
    std::string title = tag ? tag->title().to8Bit(true) : "";
    if (title.empty()) title = file.stem().string();
    const std::string artist = tag ? tag->artist().to8Bit(true) : "";
    return LocalMusicInfo{utf8::shortened(title, longestTagText), file.string(),
                          utf8::shortened(artist, longestTagText), sound->lengthInMilliseconds(), id};
}

} // namespace kestrune::desktop
