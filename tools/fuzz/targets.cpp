#include "tools/fuzz/targets.h"

#include "desktop/host/competitions.h"
#include "desktop/host/music_cache.h"
#include "engine/audio/sound_reader.h"

#include "engine/core/director.h"
#include "engine/graphics/kept_pictures.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/settings.h"
#include "engine/io/store.h"
#include "engine/io/temp_folder.h"
#include "engine/text/label.h"
#include "engine/text/text_block.h"
#include "engine/text/utf8.h"
#include "game/backend/game_data_json.h"
#include "game/backend/leaderboard_data.h"
#include "game/backend/ranking.h"
#include "game/backend/ruskaven_client_library.h"
#include "game/events/activity_manager.h"
#include "game/events/activity_rules.h"
#include "game/events/reward_tables.h"
#include "game/events/springtime_rank_dialog.h"
#include "game/platform/ad_data.h"
#include "game/play/block_layer.h"
#include "game/play/game_scene.h"
#include "game/songs/block_chart.h"
#include "game/songs/classic_chart.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_model.h"
#include "game/songs/song_record_manager.h"
#include "game/state/base64.h"
#include "game/state/csv_helper.h"
#include "game/state/daily_challenge.h"
#include "game/state/fair_play.h"
#include "game/state/game_data.h"
#include "game/ui/strings.h"
#include "tools/drive/autoplay.h"
#include "tools/drive/driver.h"

#include <sndfile.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

namespace kestrune::fuzz {
namespace {

std::string text(std::string_view bytes)
{
    return std::string(bytes);
}

void readTable(std::string_view bytes)
{
    GCCsvHelper table;
    table.resolve(bytes);
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column <= table.maxColumns(); ++column)
            table.getInt(row, column, -1);
    readEventRewardTable(table);
    readPassCardTable(table);
}

/// The song list as the content server may send it: it replaces the shipped one when it looks whole.
void readSongList(std::string_view bytes)
{
    launchGame();
    files::write(files::writablePath() + "data/song_list.csv", bytes);
    SongManger::getInstance()->resetAll();
}

void readClassic(std::string_view bytes)
{
    const auto song = std::unique_ptr<SongModel>(new SongModel);
    readClassicChart(*song, bytes);
}

void readBlocks(std::string_view bytes)
{
    readBlockChart(bytes);
}

/// A saved game that a crash or a full disk may have left torn.
void readStore(std::string_view bytes)
{
    const TempFolder folder;
    files::write(folder.path() + "/save.db", bytes);
    KeyValueStore store;
    if (store.open(folder.path()).usable()) {
        store.getString("key_gold_num");
        store.setInt("key_after", 1);
        store.commit();
    }
}

/// The values that the saved game holds as texts of their own.
void readSavedValues(std::string_view bytes)
{
    parseFairPlayRecord(bytes);
    parseChallenge(bytes);
    orvuParseData(bytes);
    decodeNumber(bytes);
    Avatar avatar;
    avatar.applyText(bytes);
}

void readStrings(std::string_view bytes)
{
    const TempFolder folder;
    const std::string path = folder.path() + "/strMap.xml";
    files::write(path, bytes);
    CStrinCfg::setStringFile(path);
    CStrinCfg table;
    table.loadString();
    table["code1"];
    fillPlaceholders(table["unlock_toast"], {"7", "x"});
}

void readCloudCopy(std::string_view bytes)
{
    launchGame();
    RuskavenClientLibrary::parseGameDataJSONString(text(bytes));
}

void readNoteBoard(std::string_view bytes)
{
    launchGame();
    LeaderboardData::getInstance()->takeReply("week", bytes);
}

void readEventBoard(std::string_view bytes)
{
    launchGame();
    const Ref<SpringtimeRankDialog> page(make<SpringtimeRankDialog>());
    page->onGetLeaderboard(std::string("Starlight"), text(bytes));
}

void readActivities(std::string_view bytes)
{
    launchGame();
    parseActivityList(bytes);
    ActivityManager::getInstance()->onGetActivityInfo(text(bytes));
}

void readAdRules(std::string_view bytes)
{
    withServerValues({}, bytes);
}

std::vector<std::string> assets(std::initializer_list<const char*> paths)
{
    std::vector<std::string> texts;
    for (const char* path : paths)
        texts.push_back(files::read(path).value_or(""));
    return texts;
}

std::vector<std::string> storeSeeds()
{
    const TempFolder folder;
    {
        KeyValueStore store;
        store.open(folder.path());
        store.setString("key_gold_num", encodeNumber(120));
        store.setInt("save_game_AllPlay", 3);
        store.setBool("save_game_FirstGame", false);
        store.commit();
    }
    return {files::read(folder.path() + "/save.db").value_or("")};
}

std::vector<std::string> savedValueSeeds()
{
    Avatar avatar;
    avatar.country = "DE";
    return {
        formatFairPlayRecord(
            {.serverTime = 1741780800, .weekNotes = 120, .allNotes = 420, .coinKey = "key_event_goods_9", .goods = 35}),
        formatChallenge({{.id = 1003}, {.id = 1005, .notes = 80}, {.id = 1029}}), encodeNumber(2500), avatar.toText()};
}

std::vector<std::string> boardSeeds()
{
    JsonWriter json;
    json.beginArray();
    for (const RankItemInfo& item : desktop::rivalsOf(desktop::competitionsAt(defaultDriverTime).front())) {
        json.beginObject().member("userId", item.uid).member("score", item.score);
        json.member("username", item.name).member("avatarData", item.toText()).end();
    }
    return {json.text()};
}

// Sound files, as the player's music folder and the content server may hold them.

/// A click track of five seconds at 120 beats a minute, in each format the readers know.
std::vector<std::string> soundSeeds()
{
    constexpr int rate = 8000;
    std::vector<float> clicks(5 * rate);
    for (std::size_t i = 0; i < clicks.size(); ++i)
        clicks[i] = i % (rate / 2) < 80 ? static_cast<float>(0.8 * std::sin(0.7 * static_cast<double>(i))) : 0;
    const TempFolder folder;
    std::vector<std::string> seeds;
    for (const int format : {SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_FLAC | SF_FORMAT_PCM_16,
                             SF_FORMAT_OGG | SF_FORMAT_VORBIS, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}) {
        const std::string path = folder.path() + "/seed";
        SF_INFO info{.samplerate = rate, .channels = 1, .format = format};
        if (SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info)) {
            sf_writef_float(file, clicks.data(), std::ssize(clicks));
            sf_close(file);
            seeds.push_back(files::read(path).value_or(""));
        }
    }
    return seeds;
}

/// The engine's reader, as the mixer uses it: in order, then with a seek, then whole.
void readSound(std::string_view bytes)
{
    constexpr std::int64_t mostFramesRead = 1 << 20; // a few bytes of FLAC may well hold hours of silence
    const TempFolder folder;
    const std::string path = folder.path() + "/sound";
    files::write(path, bytes);
    const std::shared_ptr<SoundReader> sound = SoundReader::open(path);
    if (!sound) return;
    for (std::int64_t i = 0; i < std::min(sound->frameCount(), mostFramesRead); i += 3)
        sound->frame(i);
    sound->frame(sound->frameCount() / 2);
    sound->decodeWhole();
}

/// The desktop host's reading of a song of the music folder: its tempo, and its copy from the first beat on. A file
/// that really holds hours of music is given up after a while, as a player choosing another song would.
void cacheSound(std::string_view bytes)
{
    constexpr auto longestMeasure = std::chrono::seconds(5);
    const TempFolder folder;
    files::write(folder.path() + "/song", bytes);
    std::stop_source giveUp;
    std::jthread watch([&giveUp, longestMeasure](std::stop_token measured) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, measured, longestMeasure, [] { return false; });
        giveUp.request_stop();
    });
    desktop::cacheSongOnTheBeat(folder.path() + "/song", folder.path() + "/musicCache.mp3", giveUp.get_token());
}

// Charts played, not only read: a few seconds of each on the play field, touched as a player would.
constexpr int playedSongId = 1001;
constexpr double playedSeconds = 6;

/// Reads the chart into a song and plays it. A chart that holds nothing to play is only read, and its field only
/// built: the field would send the player home at its start, and the home takes far longer to build than the play,
/// which a test of its own covers.
void playChart(const std::function<bool(SongModel&)>& readChart)
{
    const Ref<SongModel> song = make<SongModel>();
    song->setID(playedSongId);
    song->setBPM(120);
    if (!readChart(*song)) {
        drainReleasePool(); // what the reading made goes, as at the end of a frame
        return;
    }
    Driver& game = launchGame();
    gameData().setIsFirstGame(false);
    gameData().setSnowBlockGuide(false);
    SongRecordManager::getInstance()->setCurPlaySong(SongRecordManager::getInstance()->getRecord(playedSongId));
    SongManger::getInstance()->setSong(song);
    SongManger::getInstance()->reset();
    director().replaceScene(GameScene::create());
    game.frame();
    const auto* scene = dynamic_cast<GameScene*>(runningScene());
    const BlockLayer* field = scene ? scene->getBlockLayer() : nullptr;
    // Left as soon as the field is over, before the result screen that it then asks for is built.
    if (field && field->getRows().size() > 1) autoplay(game, 0, playedSeconds, true); // more than its start tile
    // Every picture that a field has loaded stays decoded for the rest of the process: the next field may show
    // it again, and its decoding, on the engine's own threads beside the fuzzer's, would slow every run down.
    static Object& keeper = *new Object; // for the rest of the process
    textures::keepLoaded(keeper);
    director().replaceScene(make<Scene>());
    game.frame();
    SongManger::getInstance()->setSong(nullptr);
}

/// Takes the chart's JSON, before its Base64 wrapping (which `classic_chart` tries), so that changes reach the notes.
void playClassic(std::string_view bytes)
{
    playChart([chart = orvuSaveData(bytes)](SongModel& song) {
        readClassicChart(song, chart);
        return !song.chapters.empty();
    });
}

/// The same, for a chart of the new format.
void playBlocks(std::string_view bytes)
{
    playChart([bytes](SongModel& song) {
        BlockChart chart = readBlockChart(bytes);
        song.blocks = std::move(chart.blocks);
        song.setNewBPM(chart.tempo);
        song.setTilesNewNum(chart.rows);
        song.setIsNewSongJson(true);
        return !song.blocks.empty();
    });
}

// Texts of any length, in labels of any style.

/// Takes values from the front of the bytes, and zeros once they run out.
class Taker {
public:
    explicit Taker(std::string_view bytes) : mRest(bytes) {}

    unsigned byte()
    {
        if (mRest.empty()) return 0;
        const auto value = static_cast<unsigned char>(mRest.front());
        mRest.remove_prefix(1);
        return value;
    }
    /// Any float at all, the infinite and not-a-number too.
    float number()
    {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits = bits << 8 | byte();
        return std::bit_cast<float>(bits);
    }
    /// What is left, repeated 2 to the power of the next byte (at most 15) times, up to `most` bytes.
    std::string repeatedRest(std::size_t most)
    {
        const std::size_t times = std::size_t{1} << (byte() % 16);
        const std::string_view piece = mRest;
        std::string text;
        for (std::size_t time = 0; time < times && text.size() + piece.size() <= most && !piece.empty(); ++time)
            text += piece;
        return text;
    }

private:
    std::string_view mRest;
};

/// Bytes: longer texts than a table, a tag or a name can bring in.
constexpr std::size_t mostGrown = 8 << 20;

/// A label drawn in the window: whatever its text, size, box, effects, face and scale, its picture stays in its bound.
void drawLabel(std::string_view bytes)
{
    static const char* const faces[] = {"", "fonts/FRAMD.TTF", "fonts/arial.ttf",
                                        "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", "fonts/absent.ttf"};
    Driver& game = launchGame();
    Taker in(bytes);
    TextStyle style{.font = faces[in.byte() % std::size(faces)], .size = in.number()};
    style.dimensions = {in.number(), in.number()};
    const unsigned flags = in.byte();
    style.bold = flags & 1;
    style.italic = flags & 2;
    style.hAlign = static_cast<HAlign>(flags / 4 % 3);
    style.vAlign = static_cast<VAlign>(flags / 16 % 3);
    if (flags & 64) style.outline = {colours::black, in.number()};
    if (flags & 128) style.shadow = {colours::black, {in.number(), in.number()}, in.number(), int(in.byte())};
    if (in.byte() & 1) style.language = "ja";
    const float scale = in.number();
    const std::string text = in.repeatedRest(mostGrown);

    auto* label = make<Label>(text, style);
    label->setScale(std::isfinite(scale) ? std::clamp(scale, -1e6f, 1e6f) : 1);
    label->setPosition(windowSize().centre());
    runningScene()->addChild(label);
    game.picture();
    const float window = Viewport(director().getFrameSize(), director().getDesignSize()).scale;
    const Size pixels = TextBlock::get(text, style)
                            ->getPicture(window * std::abs(label->getScaleX()), colours::white)
                            ->frame.texture->getSize();
    if (!(pixels.width * pixels.height <= TextBlock::mostPixels * 1.01f)) std::abort();
    label->removeFromParent();
}

std::vector<std::string> labelSeeds()
{
    const auto seed = [](unsigned char face, float size, float width, unsigned char flags, std::string_view text) {
        std::string bytes(1, static_cast<char>(face));
        for (const float number : {size, width, 0.f})
            for (int shift = 24; shift >= 0; shift -= 8)
                bytes += static_cast<char>(std::bit_cast<std::uint32_t>(number) >> shift);
        bytes += static_cast<char>(flags);
        if (flags & 64)
            for (int i = 0; i < 4; ++i)
                bytes += "\x40\x40\0\0"[i];
        bytes += '\0';
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>(std::bit_cast<std::uint32_t>(1.f) >> shift);
        return bytes + '\0' + std::string(text);
    };
    return {seed(1, 30, 0, 0, "Tap the tiles as they reach the line!"),
            seed(0, 34, 550, 4, "\u591c\u306b\u99c6\u3051\u308b Z\u00f6e"),
            seed(2, 48, 300, 64 | 3, "A title that goes on and on"),
            seed(3, 24, 0, 16, "\u0645\u0631\u062d\u0628\u0627 \xff\xfe")};
}

/// The song list made larger than any real one by repeating a piece of it: in a title, as lines of their own, or as
/// the whole list. What the catalogue keeps of it stays within the table's bounds, and its titles lay out.
void readSongListLimits(std::string_view bytes)
{
    launchGame();
    static const std::string shipped = files::read("data/song_list.csv").value_or("");
    Taker in(bytes);
    const unsigned where = in.byte() % 3;
    const std::string grown = in.repeatedRest(mostGrown);
    std::string list = shipped;
    if (where == 0) {
        std::size_t title = list.find('\n') + 1;
        for (int comma = 0; comma < 3 && title != 0; ++comma)
            title = list.find(',', title) + 1;
        list.insert(title, grown);
    } else if (where == 1) {
        list += grown + '\n';
    } else {
        list = grown;
    }
    const std::string path = files::writablePath() + "data/song_list.csv";
    files::write(path, list);
    SongManger::getInstance()->isValidSongListConfig(path);
    GCCsvHelper table;
    table.openAndResolveFile(path);
    constexpr std::size_t longestField = 256; // characters
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < table.maxColumns(); ++column)
            if (utf8::decode(table.getData(row, column)).size() > longestField) std::abort();
        TextBlock::get(table.getData(row, 3), {.size = 30})->getSize();
    }
}

} // namespace

const std::vector<Target>& targets()
{
    static const std::vector<Target> all{
        {"table", readTable,
         [] {
             return assets({"data/ActivityReward.csv", "data/PassCardReward.csv"});
         }},
        {"song_list", readSongList, [] { return assets({"data/song_list.csv"}); }, 500},
        {"classic_chart", readClassic,
         [] {
             return assets({"song/1003_all", "song/1029_all"});
         }},
        {"block_chart", readBlocks,
         [] {
             return assets({"song/1004_n.mc", "song/1023_n.mc"});
         }},
        {"saved_store", readStore, storeSeeds, 600},
        {"saved_values", readSavedValues, savedValueSeeds},
        {"strings", readStrings, [] { return assets({"language/english/strMap.xml"}); }},
        {"cloud_copy", readCloudCopy, [] { return std::vector{gameDataDocument()}; }},
        {"note_board", readNoteBoard, boardSeeds},
        {"event_board", readEventBoard, boardSeeds, 250},
        {"activities", readActivities, [] { return std::vector{desktop::activityListAt(defaultDriverTime)}; }},
        {"played_classic_chart", playClassic,
         [] {
             std::vector<std::string> charts = assets({"song/1003_all", "song/1029_all"});
             for (std::string& chart : charts)
                 chart = orvuParseData(chart);
             return charts;
         },
         40},
        {"played_block_chart", playBlocks,
         [] {
             return assets({"song/1004_n.mc", "song/1007_n.mc"});
         },
         40},
        {"ad_rules", readAdRules,
         [] {
             return std::vector{files::read(KESTRUNE_BAKE_DIR "/server/KestruneServerConfig_New.json").value_or("")};
         }},
        // Sound files.
        {"sound_file", readSound, soundSeeds, 300},
        {"music_cache", cacheSound, soundSeeds, 40},
        // Texts of any length.
        {"label", drawLabel, labelSeeds, 200},
        {"song_list_limits", readSongListLimits,
         [] {
             return std::vector<std::string>{std::string("\0\x0a", 2) + "Moonlight ",
                                             std::string("\x01\x10", 2) + ",,,,",
                                             std::string("\x02\x04", 2) + "1,2,Title,Artist\n"};
         },
         60},
    };
    return all;
}

const Target* targetNamed(std::string_view name)
{
    const auto found = std::ranges::find(targets(), name, &Target::name);
    return found == targets().end() ? nullptr : &*found;
}

Driver& launchGame()
{
    static Driver* game = [] {
        settings::set("remote_songlist", "true");
        return new Driver({.emptyScene = true}); // for the rest of the process, as a game runs
    }();
    return *game;
}

std::string mutate(std::string bytes, unsigned draw)
{
    std::mt19937 random(draw);
    const auto below = [&](std::size_t bound) {
        return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    };
    static const char* const tokens[] = {"-1",    "0",      "2147483647", "-2147483648", "99999999999999999999",
                                         "1e309", "nan",    "null",       "\"\"",        "[]",
                                         "{}",    "%s%n%d", "\\u0000",    ",",           "\n",
                                         "\"",    "<"};
    for (int edit = 0, edits = 1 + static_cast<int>(below(4)); edit < edits; ++edit) {
        const std::size_t at = below(bytes.size() + 1);
        switch (below(6)) {
        case 0:
            if (!bytes.empty()) bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8));
            break;
        case 1:
            if (!bytes.empty()) bytes[below(bytes.size())] = "\0\x7f\x80\xff"[below(4)];
            break;
        case 2: bytes.erase(at, below(std::min<std::size_t>(64, bytes.size() - at + 1))); break;
        case 3: bytes.insert(at, tokens[below(std::size(tokens))]); break;
        case 4: {
            const std::size_t from = below(bytes.size() + 1);
            bytes.insert(at, bytes.substr(from, below(128)));
            break;
        }
        default:
            // A number where a number was.
            for (std::size_t digit = at; digit < bytes.size(); ++digit)
                if (bytes[digit] >= '0' && bytes[digit] <= '9') {
                    bytes.replace(digit, 1, tokens[below(5)]);
                    break;
                }
        }
    }
    return bytes;
}

} // namespace kestrune::fuzz
