/*
 * Fills a music folder with sound files and checks what the game lists from it and what it leaves
 * in the cache once a song is loaded. Most files are cut from one shipped song of known tempo,
 * then tagged with TagLib or altered byte by byte where a test needs it. The order is fixed: write
 * the files, call listing(), then load a song by the path and id which that listing gave. The
 * tempo arrives through a callback while frames are run, so a test has to keep the driver going
 * until it comes.
 */
#include "desktop/host/music_cache.h"
#include "desktop/host/music_tags.h"
#include "desktop/host/tempo_estimate.h"
#include "engine/audio/sound_reader.h"
#include "engine/io/files.h"
#include "game/platform/function_library.h"
#include "tests/desktop/baked_tempos.h"
#include "tests/engine/sound_file.h"
#include "tests/support/journey.h"

#include <sndfile.h>
#include <taglib/fileref.h>
#include <taglib/flacfile.h>
#include <taglib/flacpicture.h>
#include <taglib/tag.h>
#include <taglib/xiphcomment.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <semaphore>
#include <thread>

namespace kestrune {
namespace {

using desktop::estimateTempo;

// The tempo expected of the files that writeSong() cuts from song 1001. isListedTempo() accepts
// its half and its double as well, so 56 and 224 also pass.
constexpr double twinkleBpm = 112;

class MusicFolder : public testing::Test {
protected:
    /// Songs are measured on a stepped clock, or on the real one as the game measures them.
    explicit MusicFolder(bool realTime = false) : game({.emptyScene = true, .realTimeTransfers = realTime})
    {
        files::createDirectory(folder);
        game.set("music_dir=" + folder);
    }

    /// The first seconds of a shipped song, in a format of libsndfile's.
    void writeSong(const std::string& name, int format, double seconds = 20, bool silent = false)
    {
        const std::shared_ptr<SoundReader> song = SoundReader::open("cv/" + musicFileName(1001));
        ASSERT_TRUE(song);
        SF_INFO info{.samplerate = song->sampleRate(), .channels = 2, .format = format};
        SNDFILE* file = sf_open((folder + name).c_str(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr) << name;
        // At 44100 frames a second, 20 seconds are 882000 frames; 0 seconds leave a file with no
        // sound in it.
        const auto frames = static_cast<std::int64_t>(seconds * song->sampleRate());
        for (std::int64_t i = 0; i < frames; ++i) {
            const SoundFrame frame = silent ? SoundFrame{} : song->frame(i);
            sf_writef_float(file, frame.data(), 1);
        }
        // The file is complete only after this, since libsndfile finishes the header and any
        // buffered sound on closing. Tagging, altering or listing it has to come later.
        sf_close(file);
    }

    std::vector<LocalMusicInfo> listing()
    {
        FunctionLibrary::getInstance()->getLocalMusics();
        // The list is requested first and read after a frame, in which the answer can come in.
        game.frame();
        return FunctionLibrary::getInstance()->getLocalMusicList();
    }

    /// The tempo, once the host has answered; the frames go on meanwhile.
    float load(const std::string& path, int id)
    {
        std::optional<float> bpm;
        FunctionLibrary::getInstance()->loadMusic(path, id, [&](float answer) { bpm = answer; });
        game.until([&] { return bpm.has_value(); }, longestMeasure);
        // A result of -1 means that no answer came in time, which keeps it apart from 0, the
        // host's answer for a song it does not load.
        return bpm.value_or(-1);
    }
    float load(const LocalMusicInfo& song) { return load(song.path, song.id); }

    static constexpr double longestMeasure = 600; ///< seconds of frames, for a slow sanitized build

    // Built before the two paths below, which ask for the writable folder when they are
    // initialised.
    Driver game;
    const std::string folder = files::writablePath() + "music/";
    const std::string cache = files::writablePath() + "musicCache.mp3";
};

TEST_F(MusicFolder, LeavesEachKindOfFileAsMp3StartingOnTheBeat)
{
    const std::pair<const char*, int> kinds[] = {{"a.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
                                                 {"b.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
                                                 {"c.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
                                                 {"d.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16}};
    for (const auto& [name, format] : kinds)
        writeSong(name, format);
    const std::vector<LocalMusicInfo> songs = listing();
    ASSERT_EQ(songs.size(), std::size(kinds));
    for (const LocalMusicInfo& song : songs) {
        SCOPED_TRACE(song.path);
        // Otherwise the file opened below could be the one left by the previous song.
        files::remove(cache);
        const float bpm = load(song);
        EXPECT_TRUE(isListedTempo(bpm, twinkleBpm)) << bpm;
        // At 112 beats a minute a beat lasts 0.536 seconds, so the 20 seconds may come out of the
        // cache as anything from 19.40 to 20.06.
        const std::shared_ptr<SoundReader> cached = SoundReader::open(cache);
        ASSERT_TRUE(cached);
        // The song's chart has a beat at 0 and the music a rest before its first note, so a beat is cut off at most.
        EXPECT_NEAR(cached->duration(), 20 - 60 / bpm / 2, 60 / bpm / 2 + 0.06);
        const std::optional<desktop::Tempo> again = estimateTempo(desktop::monoSamples(*cached), cached->sampleRate());
        ASSERT_TRUE(again);
        // The remainder is the signed distance to the nearest multiple of half a beat, 0.268
        // seconds at 112: a first beat at 0.530 is 0.006 off and passes, whichever half beat it
        // falls on.
        EXPECT_LT(std::abs(std::remainder(again->firstBeat, 30 / bpm)), 0.01) << again->firstBeat;
    }
}

TEST_F(MusicFolder, LoadsOnlyASongOfTheLastListingAndNothingWithoutABeat)
{
    writeSong("a.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
    writeSong("quiet.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0);
    const std::vector<LocalMusicInfo> songs = listing();
    ASSERT_EQ(songs.size(), 1u) << "an empty file is no music";

    writeSong("silent.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 20, true);
    const std::string whole = files::read(folder + "a.mp3").value_or("");
    // Only the first fiftieth of the file is kept. It is still listed, as the count of three
    // shows, but loading it answers 0.
    files::write(folder + "broken.mp3", whole.substr(0, whole.size() / 50));
    const std::vector<LocalMusicInfo> later = listing();
    ASSERT_EQ(later.size(), 3u);
    // The file must be in the later listing, because the result of the search is dereferenced
    // directly.
    const auto named = [&](std::string_view file) {
        return *std::ranges::find(later, folder + std::string(file), &LocalMusicInfo::path);
    };
    // A marker in place of a cached song: the four refused loads must leave it untouched, so that
    // a refusal does not cost the player the song cached before.
    ASSERT_TRUE(files::write(cache, "before"));
    EXPECT_EQ(load(named("silent.wav")), 0);
    EXPECT_EQ(load(named("broken.mp3")), 0);
    // Path and id have to belong together in the last listing. Here a path from elsewhere comes
    // with a listed id, and next a listed path comes with another id.
    EXPECT_EQ(load("/etc/passwd", named("a.mp3").id), 0);
    EXPECT_EQ(load(named("a.mp3").path, 7), 0);
    EXPECT_EQ(files::read(cache), "before");
    EXPECT_GT(load(named("a.mp3")), 0);
}

TEST_F(MusicFolder, ASongThatClaimsMoreThanItHoldsIsMeasuredAsFarAsItGoesWhileFramesGoOn)
{
    // A WAV file whose data claims more than the file holds is not listed at all.
    constexpr int flac = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    writeSong("lying.flac", flac);
    const std::string path = folder + "lying.flac";
    // FLAC keeps its count of samples in 36 bits, and this is the largest number that fits. At
    // 44100 a second it would claim about 18 days of sound for a file of 20 seconds.
    files::write(path, withClaimedLength(files::read(path).value(), flac, (1ull << 36) - 1));
    const std::vector<LocalMusicInfo> songs = listing();
    ASSERT_EQ(songs.size(), 1u);
    for (const LocalMusicInfo& song : songs) {
        SCOPED_TRACE(song.path);
        files::remove(cache);
        std::optional<float> bpm;
        FunctionLibrary::getInstance()->loadMusic(song.path, song.id, [&](float answer) { bpm = answer; });
        // Had the song been measured inside loadMusic() or within this frame, the answer would
        // already be there.
        game.frame();
        EXPECT_FALSE(bpm) << "the song is measured where no frame waits";
        ASSERT_TRUE(game.until([&] { return bpm.has_value(); }, longestMeasure));
        EXPECT_TRUE(isListedTempo(*bpm, twinkleBpm)) << *bpm;
        const std::shared_ptr<SoundReader> cached = SoundReader::open(cache);
        ASSERT_TRUE(cached);
        // The cached file has the length of the sound really present; the second of tolerance
        // leaves room for the beat cut off at the start.
        EXPECT_NEAR(cached->duration(), 20, 1);
    }
}

/// Gives a song of the folder a title and tags of `bytes`, as the tag library writes them: in a comment, or in a cover
/// for FLAC, whose blocks of tags hold 16 MB at most.
void tag(const std::string& path, const std::string& title, std::size_t bytes)
{
    if (path.ends_with(".flac")) {
        TagLib::FLAC::File file(path.c_str());
        file.xiphComment(true)->setTitle(title);
        // Rounds up to whole covers of half the limit: 1000 bytes give one cover, which stays
        // under the limit, and the limit plus 1000 gives three, which go beyond it.
        for (std::size_t held = 0; held < bytes; held += desktop::largestTags / 2) {
            auto* cover = new TagLib::FLAC::Picture;
            cover->setData(TagLib::ByteVector(static_cast<unsigned>(desktop::largestTags / 2), 'p'));
            // The file takes ownership of the picture, so it is not deleted here.
            file.addPicture(cover);
        }
        ASSERT_TRUE(file.save()) << path;
        return;
    }
    TagLib::FileRef file(path.c_str());
    ASSERT_FALSE(file.isNull()) << path;
    file.tag()->setTitle(TagLib::String(title, TagLib::String::UTF8));
    // One byte of comment for each byte asked for, so the size passed in is nearly the size of the
    // tags.
    file.tag()->setComment(std::string(bytes, 'c'));
    ASSERT_TRUE(file.save()) << path;
}

TEST_F(MusicFolder, ATitleIsCutAndTagsLargerThanAnyRealOnesAreNotRead)
{
    const std::pair<const char*, int> kinds[] = {{"a.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
                                                 {"b.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
                                                 {"c.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
                                                 {"d.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16}};
    const std::string title(100'000, 'T');
    for (const auto& [name, format] : kinds) {
        writeSong(name, format, 3);
        tag(folder + name, title, 1000);
        writeSong("huge " + std::string(name), format, 3);
        // Just over the limit. Such a song must stay in the list, but under its file name without
        // the extension, and the title Hidden must not appear.
        tag(folder + "huge " + name, "Hidden", desktop::largestTags + 1000);
    }
    const std::vector<LocalMusicInfo> songs = listing();
    ASSERT_EQ(songs.size(), 2 * std::size(kinds));
    for (const LocalMusicInfo& song : songs) {
        SCOPED_TRACE(song.path);
        const std::string name = std::filesystem::path(song.path).stem().string();
        // An ordinary title is cut to its first 255 characters, with an ellipsis added to show the
        // cut.
        EXPECT_EQ(song.name, name.starts_with("huge") ? name : title.substr(0, 255) + "\u2026");
        // The duration is in milliseconds, and it has to be right for the songs with oversized
        // tags too.
        EXPECT_NEAR(song.duration, 3000, 100);
    }
}

// Runs its test on both clocks: the parameter goes to the fixture as realTime, false for the
// stepped clock and true for the real one.
class MeasuringAside : public MusicFolder, public testing::WithParamInterface<bool> {
protected:
    MeasuringAside() : MusicFolder(GetParam()) {}
};

TEST_P(MeasuringAside, FramesGoOnWhileASongIsMeasured)
{
    writeSong("a.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
    const std::vector<LocalMusicInfo> songs = listing();
    ASSERT_EQ(songs.size(), 1u);
    // The measuring is held until the test lets it go, as a long song or a slow disk would hold it. Where a frame would
    // wait for it, it is not held, or held a while at most, so that the test fails rather than hangs.
    constexpr auto longestHold = std::chrono::seconds(5);
    std::binary_semaphore letGo(0);
    // Atomic because the measuring thread writes it while the test reads it.
    std::atomic<bool> onTheFrame = false;
    // The id is captured here, on the thread that runs the frames, while the body runs on
    // whichever thread measures; comparing the two shows whether a frame would be held up.
    desktop::setBeforeMeasuring([&, frames = std::this_thread::get_id()] {
        onTheFrame = std::this_thread::get_id() == frames;
        if (!onTheFrame) (void)letGo.try_acquire_for(longestHold);
    });
    std::optional<float> bpm;
    FunctionLibrary::getInstance()->loadMusic(songs[0].path, songs[0].id, [&](float answer) { bpm = answer; });
    // Much shorter than the longest hold, so the measuring is still held when the next two checks
    // are made.
    game.wait(0.5);
    EXPECT_FALSE(onTheFrame) << "the song is measured where the frames wait for it";
    EXPECT_FALSE(bpm);
    // Comes before the loop below, which would otherwise run frames until the hold ends by itself.
    letGo.release();
    while (!bpm) // on the real clock the measuring takes what it takes, and stepped frames outrun it
        game.frame();
    EXPECT_TRUE(isListedTempo(*bpm, twinkleBpm)) << *bpm;
    // The hook refers to local variables of this test, so it has to be taken away before they go
    // out of scope.
    desktop::setBeforeMeasuring({});
}

INSTANTIATE_TEST_SUITE_P(Clock, MeasuringAside, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Real" : "Stepped"; });

// Gives an empty string for a file that cannot be opened.
std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Highest byte first, as MP4 stores its numbers: 1000 is 0x3E8 and becomes the bytes 00 00 03 E8.
std::string bigEndian(std::uint32_t number)
{
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

// The length counts its own four bytes and the four of the type, so a body of 100 bytes is written
// as 108. It depends on the finished body, which is why nested boxes are built from the inside
// out.
std::string box(const std::string& type, const std::string& body)
{
    return bigEndian(static_cast<std::uint32_t>(8 + body.size())) + type + body;
}

// A box whose body starts with a version byte and three bytes of flags, all zero here.
std::string fullBox(const std::string& type, const std::string& body)
{
    return box(type, std::string(4, '\0') + body);
}

/// The least MP4 music the tag reader lists: three seconds of sound that are not there, and a title.
std::string mp4Titled(const std::string& title)
{
    // The last two numbers are units per second and length in those units: 3000 at 1000 a second
    // are three seconds. The media header below says the same with 132300 at 44100.
    const std::string movieHeader =
        fullBox("mvhd", bigEndian(0) + bigEndian(0) + bigEndian(1000) + bigEndian(3000) + std::string(80, '\0'));
    const std::string mediaHeader =
        fullBox("mdhd", bigEndian(0) + bigEndian(0) + bigEndian(44100) + bigEndian(3 * 44100) + std::string(4, '\0'));
    const std::string handler = fullBox("hdlr", std::string(4, '\0') + "soun" + std::string(13, '\0'));
    // The length is given because the text contains zero bytes; without it the string would end at
    // the first of them.
    const std::string decoder = fullBox("esds", std::string("\x03\x19\x00\x01\x00\x04\x11\x40\x15\x00\x00\x00\x00"
                                                            "\x01\xf4\x00\x00\x01\xf4\x00\x05\x02\x12\x10\x06\x01\x02",
                                                            27));
    // The sample rate is a fixed-point number with 16 bits after the point: 44100 is 0xAC44, so
    // its bytes are AC 44 00 00.
    const std::string sound = box("mp4a", std::string(6, '\0') + std::string("\0\1", 2) + std::string(8, '\0') +
                                              std::string("\0\2\0\x10\0\0\0\0", 8) + bigEndian(44100 << 16) + decoder);
    const std::string track = box(
        "trak", box("mdia", mediaHeader + handler + box("minf", box("stbl", fullBox("stsd", bigEndian(1) + sound)))));
    // The hex escape ends before the n, which is no hex digit, so the type has the four bytes that
    // a box needs.
    const std::string tags = box("ilst", box("\xa9nam", box("data", bigEndian(1) + bigEndian(0) + title)));
    const std::string meta =
        fullBox("meta", fullBox("hdlr", std::string(4, '\0') + "mdirappl" + std::string(9, '\0')) + tags);
    return box("ftyp", std::string("M4A \0\0\0\0M4A mp42isom", 20)) +
           box("moov", movieHeader + track + box("udta", meta)) + box("mdat", std::string(100, '\0'));
}

TEST_F(MusicFolder, OnlyMusicOfAKnownKindWithinBoundsHasItsTagsRead)
{
    constexpr int emptyOnes = 2000; // beyond any real file's chunks or blocks
    // Pairs a file name with a change made to the finished file. The first pair changes nothing
    // and proves that the title can be read at all, without which the others would pass for the
    // wrong reason.
    const std::pair<const char*, std::function<void(const std::string&)>> files[] = {
        {"plain.mp3", [](const std::string&) {}},
        {"junk first.mp3", [](const std::string& path) { writeBytes(path, "junk" + bytesOf(path)); }},
        {"empty chunks.wav",
         [](const std::string& path) {
             std::string bytes = bytesOf(path);
             for (int i = 0; i < emptyOnes; ++i)
                 bytes += std::string("JUNK\0\0\0\0", 8);
             // The size in a RIFF header leaves out the first eight bytes of the file. It is
             // written anew, lowest byte first, so that the 16000 bytes added count as part of the
             // file.
             const auto riff = static_cast<std::uint32_t>(bytes.size() - 8);
             bytes.replace(4, 4,
                           {static_cast<char>(riff), static_cast<char>(riff >> 8), static_cast<char>(riff >> 16),
                            static_cast<char>(riff >> 24)});
             writeBytes(path, bytes);
         }},
        {"empty blocks.flac",
         [](const std::string& path) {
             // The marker, the header of the first block and its 34 bytes of stream information.
             // FLAC wants that block first, so the empty ones go in at offset 42, right behind it.
             constexpr std::size_t afterStreamInfo = 4 + 4 + 34;
             std::string bytes = bytesOf(path);
             for (int i = 0; i < emptyOnes; ++i)
                 bytes.insert(afterStreamInfo, std::string("\x01\0\0\0", 4)); // padding of no bytes
             writeBytes(path, bytes);
         }},
        {"other kind.m4a", [](const std::string& path) { writeBytes(path, mp4Titled("Hidden")); }},
    };
    const std::map<std::string, int> formats = {{".mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
                                                {".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
                                                {".flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16}};
    for (const auto& [name, spoil] : files) {
        const std::string extension = std::filesystem::path(name).extension().string();
        // The .m4a has no entry in formats, so nothing is written or tagged for it here; its own
        // function creates the whole file.
        if (formats.contains(extension)) {
            writeSong(name, formats.at(extension), 3);
            tag(folder + name, "Hidden", 10);
        }
        // Comes after the tagging, as saving tags later could rewrite what was altered.
        spoil(folder + name);
    }
    const std::vector<LocalMusicInfo> songs = listing();
    EXPECT_EQ(std::ranges::count(songs, "Hidden", &LocalMusicInfo::name), 1) << "the plain song alone is read";
    // The other files may be listed under another name or be absent; either way the title in their
    // tags must not show.
    for (const LocalMusicInfo& song : songs)
        EXPECT_EQ(song.name == "Hidden", song.path.ends_with("plain.mp3")) << song.path;
}

} // namespace
} // namespace kestrune
