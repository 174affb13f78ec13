/*
 * Checks the readers of both chart formats, first with small charts written in place and then with
 * the songs the game ships. Helpers wrap the tested tempos and notes in the surrounding JSON, and
 * classic charts also pass through orvuSaveData, since that is the form readClassicChart takes.
 * Limits are tested on both sides: the largest chart that loads, then one entry more, which must
 * load nothing. The last tests go through the shared SongManger, where loadSong picks the song and
 * nextTile hands out its notes until it gives null.
 */
#include "engine/io/files.h"
#include "game/songs/block_chart.h"
#include "game/songs/classic_chart.h"
#include "game/songs/song_manger.h"
#include "game/state/base64.h"
#include "tests/songs/baked_server.h"
#include "tests/support/journey.h"

#include <algorithm>
#include <fmt/core.h>

namespace kestrune {
namespace {

TEST(ClassicChart, TokensGiveNamesLengthsAndDurations)
{
    // Columns are token, length, duration units and whether it is a rest. Letters add up, within
    // one bracket or across several: K is 16 and L is 8, so both [KL] and [K][L] give 24. A token
    // without a bracket is still read, with length and duration 0.
    const struct {
        const char* token;
        float length;
        int units;
        bool rest;
    } cases[] = {{"c1[K]", 1, 16, false},   {"(c1&e1)[L]", 2, 8, false}, {"c1~e1[K]", 1, 16, false},
                 {"O[KL]", 1, 24, true},    {"empty[QO]", 1, 513, true}, {"c1", 0, 0, false},
                 {"c1[K][L]", 1, 24, false}};
    for (const auto& each : cases) {
        const SongNoteModel* note = SongNoteModel::create(each.token);
        EXPECT_EQ(note->getLength(), each.length) << each.token;
        EXPECT_EQ(note->getNoteBeats(), each.units) << each.token;
        EXPECT_EQ(note->getIsEmpty(), each.rest) << each.token;
    }
}

TEST(ClassicChart, TimesComeFromTheListsTempoAndUnreadableChartsChangeNothing)
{
    // The 7 among the chapters and the empty token between two commas are there to be passed over:
    // the test then finds the real chapter first and three notes in it.
    const auto chart = [](int baseBeats) {
        return orvuSaveData(fmt::format(
            R"({{"chapters":[7,{{"bpm":60,"baseBeats":{},"periods":[{{"main":"c1[K],,empty[K],d1[L],"}}]}}]}})",
            baseBeats));
    };
    SongModel song;
    // The chart's own bpm of 60 does not help: without a tempo from the song's row, reading fails.
    EXPECT_FALSE(readClassicChart(song, chart(16))); // no tempo
    song.setBPM(120);
    ASSERT_TRUE(readClassicChart(song, chart(16)));
    // A base of zero beats, text that does not decode, and JSON that is not an object. The checks
    // below run after these failures, so they also show that the first chart is still in place.
    for (const std::string& broken : {chart(0), std::string("!"), orvuSaveData("[]")})
        EXPECT_FALSE(readClassicChart(song, broken));

    const auto& notes = song.chapters.at(0)->periods.at(0)->mainNotes;
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[2]->getPlayTime(), 0.25f);
    EXPECT_EQ(notes[1]->getTileLength(), 2);
    EXPECT_EQ(song.getSpecialBlockIndex(), 2);
}

TEST(ClassicChart, AGeneratedChartFillsItsTimeWithinItsLimits)
{
    SongModel song;
    song.setBPM(120);
    generateChart(song, 30);
    float rows = 0;
    int run = 0;
    for (const auto& note : song.chapters[0]->periods[0]->mainNotes) {
        rows += note->getTileLength();
        // Counts notes in a row whose name starts with c; any other note starts the count again.
        run = note->getNoteStr().starts_with('c') ? run + 1 : 0;
        EXPECT_LE(run, 4);
    }
    // A row lasts 30 / 120 = 0.25 s, so 30 s hold 120 rows, and the last tile may go one over.
    EXPECT_THAT(rows, testing::AnyOf(120, 121));
    // At that rate this length would need 400,000 rows, so the cap of 2000 tiles is what ends the
    // chart.
    generateChart(song, 100000);
    EXPECT_EQ(song.getTilesNum(), 2000);
    song.setBPM(0);
    EXPECT_EQ(generateChart(song, 30), 0);
}

// Closes the notes with an entry at beat 99 that the expected results leave out: three notes given
// means three blocks expected.
BlockChart blocksOf(std::string_view tempos, std::string_view notes)
{
    return readBlockChart(fmt::format(R"({{"time":[{}],"note":[{},{{"beat":[99,0,1]}}]}})", tempos, notes));
}

TEST(BlockChart, TempoChangesShiftAndShortenTiles)
{
    // A beat is a whole part and a fraction, so [8,1,2] is 8.5; the zero denominator in [5,1,0]
    // drops the fraction. From beat 8 the tempo is 240 against 120 at the start, so later beats
    // count half. Half a beat past 8 shrinks to a quarter, which gives the surplus of -0.25. The
    // holds of 2 and 1 beats come out as 1 + 2 * 0.5 = 2 and 1 + 1 * 0.5 = 1.5 rows.
    const BlockChart chart =
        blocksOf(R"({"beat":[0,0,1],"bpm":120.0},{"beat":[4,0,1],"bpm":0.0},{"beat":[8,0,1],"bpm":240.0})",
                 R"({"beat":[5,1,0]},{"beat":[8,1,2],"endbeat":[10,1,2]},{"beat":[12,0,1],"endbeat":[13,0,1]})");
    ASSERT_EQ(chart.blocks.size(), 3u);
    EXPECT_EQ(chart.blocks[0]->getBlockBeatNum(), 5);
    EXPECT_EQ(chart.blocks[1]->getBlockSurplusNum(), -0.25f);
    EXPECT_EQ(chart.blocks[1]->getBlockTime(), 4.25f);
    EXPECT_EQ(chart.blocks[1]->getBlockLength(), 2);
    EXPECT_EQ(chart.blocks[2]->getBlockLength(), 1.5f);
    // With the bpm written as 120 and not 120.0, the chart is expected to have a tempo of 100.
    EXPECT_EQ(blocksOf(R"({"beat":[0,0,1],"bpm":120})", "{}").tempo, 100);
}

TEST(BlockChart, ControlEntriesMarkTheTilesOfTheirBeat)
{
    // Entries in column 4 give no tile of their own, and they may stand before or after the tiles
    // of their beat. The lone 7 is skipped. That leaves four tiles on beats 1, 2 and 5, hence
    // three rows.
    const BlockChart chart = blocksOf("", R"({"beat":[1,0,1],"column":3,"dir":2},{"beat":[1,0,1],"column":4,"dir":4},
        {"beat":[2,0,1],"column":4,"dir":8},{"beat":[2,0,1],"column":1,"endbeat":[4,0,1]},{"beat":[2,0,1],"column":2},
        7,{"beat":[5,0,1],"column":4,"dir":33},{"beat":[5,0,1],"dir":32})");
    ASSERT_EQ(chart.blocks.size(), 4u);
    EXPECT_EQ(chart.rows, 3);
    EXPECT_EQ(chart.blocks[0]->getBlockMoveNum(), -1);
    EXPECT_FLOAT_EQ(chart.blocks[0]->getBlockSpeed(), 1.1f);
    EXPECT_EQ(chart.blocks[1]->getBlockColumn(), 2);
    EXPECT_EQ(chart.blocks[1]->getBlockPropNum(), 8);
    EXPECT_EQ(chart.blocks[3]->getBlockNoteStr(), "d");
    EXPECT_EQ(chart.blocks[3]->getBlockBigNum(), 1);
}

TEST(BlockChart, ValuesBeyondTheFieldAreHeldToItAndWorkBeyondReasonLoadsNothing)
{
    const BlockChart held = blocksOf("", R"({"beat":[1,0,1],"column":1,"endbeat":[2147483647,0,1],
        "seg":[{"beat":[0,1,2],"x":2147483647},{"beat":[2147483647,0,1],"x":-2147483648},{"beat":[1,0,1],"x":1}]})");
    ASSERT_EQ(held.blocks.size(), 1u);
    EXPECT_EQ(held.blocks[0]->getBlockLength(), 32);
    // Sideways positions are held between -1 and 2, and a bend's length between 0 and 32. The
    // third bend lies before the second one, so its length is 0 and not negative.
    EXPECT_EQ(held.blocks[0]->getBlockObliquePosX(), (std::vector<int>{2, -1, 1}));
    EXPECT_EQ(held.blocks[0]->getBlockObliqueLength(), (std::vector<float>{1, 32, 0}));

    // Builds one hold with the given number of bends, one per beat, swinging between 1 and 0.
    const auto path = [](int bends) {
        std::string segments;
        for (int bend = 1; bend <= bends; ++bend)
            segments += fmt::format(R"({}{{"beat":[{},0,1],"x":{}}})", bend > 1 ? "," : "", bend, bend % 2);
        return fmt::format(R"({{"beat":[1,0,1],"endbeat":[2,0,1],"seg":[{}]}})", segments);
    };
    std::string plenty = R"({"beat":[1,0,1]})";
    for (int block = 1; block < 20'000; ++block)
        plenty += R"(,{"beat":[1,0,1]})";
    // 32 bends load and 33 empty the whole chart; 20,000 tiles load and one more empties it. The
    // 20,000 share a beat, so they make a single row.
    const std::pair<std::string, std::size_t> cases[] = {
        {path(32), 1}, {path(33), 0}, {path(100'000), 0}, {plenty, 20'000}, {plenty + R"(,{"beat":[2,0,1]})", 0}};
    for (const auto& [notes, blocks] : cases) {
        const BlockChart chart = blocksOf("", notes);
        EXPECT_EQ(chart.blocks.size(), blocks) << notes.substr(0, 80);
        EXPECT_EQ(chart.rows, blocks > 0 ? 1 : 0);
    }
}

TEST(ClassicChart, RowsBeyondTheFieldAreHeldToItAndNotesBeyondReasonLoadNothing)
{
    // Takes the base as text, so that a value such as 1e-30 reaches the reader exactly as written.
    // So small a base would make the rows enormously long without the limit of 32.
    const auto chart = [](const std::string& baseBeats, const std::string& tokens) {
        return orvuSaveData(fmt::format(R"({{"chapters":[{{"bpm":60,"baseBeats":{},"periods":[{{"main":"{}"}}]}}]}})",
                                        baseBeats, tokens));
    };
    SongModel song;
    song.setBPM(120);
    ASSERT_TRUE(readClassicChart(song, chart("1e-30", "c1[K],empty[Q]")));
    for (const auto& note : song.chapters.at(0)->periods.at(0)->mainNotes)
        EXPECT_EQ(note->getTileLength(), 32) << note->getNoteStr();

    std::string tokens = "c1[K]";
    for (int note = 1; note < 20'000; ++note)
        tokens += ",c1[K]";
    EXPECT_TRUE(readClassicChart(song, chart("16", tokens)));
    EXPECT_FALSE(readClassicChart(song, chart("16", tokens + ",c1[K]")));
    // The refused chart had 20,001 notes, so this count belongs to the one before it.
    EXPECT_EQ(song.chapters.at(0)->periods.at(0)->mainNotes.size(), 20'000u) << "the song as it was";
}

TEST(BakedCharts, EverySongLoadsWithTheTileCountOfItsRow)
{
    const Driver game({.emptyScene = true});
    SongManger& songs = *SongManger::getInstance();
    int checked = 0;
    for (const SongModel* song : songs.getSongList()) {
        if (song->getItemType() != itemType::Song) continue;
        const std::string chart = fmt::format("song/{}_n.mc", song->getID());
        // A new-format chart that is not among the app's files is copied from the baked server to
        // the writable folder, under the same relative path, so loadSong can find it without a
        // download.
        if (songs.isNewSongJson(song->getID()) && !files::exists(chart)) {
            files::createDirectory(files::writablePath() + "song");
            files::write(files::writablePath() + chart, files::read(bakedServerFile(chart)).value_or(""));
        }
        songs.loadSong(song->getID());
        int tiles = 0;
        // Rests are handed out as well, so they are passed over in the count.
        while (const SongNoteModel* note = songs.nextTile())
            tiles += !note->getIsEmpty();
        // New-format songs carry a count of their own, while classic ones are counted by walking
        // through them. Only the classic songs must also be finished after the walk.
        EXPECT_EQ(song->getIsNewSongJson() ? song->getTilesNewNum() : tiles, song->getTilesNum()) << song->getID();
        EXPECT_TRUE(song->getIsNewSongJson() || songs.getIsSongFinished()) << song->getID();
        ++checked;
    }
    // Makes sure that the loop really met the songs and did not pass on a short list.
    EXPECT_GE(checked, 36);
}

TEST(BakedCharts, OnlyTheLatestSongsKeepTheirChartsAndOneLetGoIsReadAgain)
{
    const Driver game({.emptyScene = true});
    SongManger& songs = *SongManger::getInstance();
    const auto classicTiles = [&](int id) {
        songs.loadSong(id);
        int tiles = 0;
        while (const SongNoteModel* note = songs.nextTile())
            tiles += !note->getIsEmpty();
        return tiles;
    };
    std::vector<SongModel*> played;
    for (SongModel* song : songs.getSongList())
        if (song->getItemType() == itemType::Song && !songs.isNewSongJson(song->getID())) played.push_back(song);
    // Enough classic songs that loading them all must push the first one out.
    ASSERT_GT(played.size(), SongManger::chartsKept + 2);
    const int firstTiles = classicTiles(played.front()->getID());
    ASSERT_GT(firstTiles, 0);
    // Loads them in list order, so the first song is the oldest by the end, although it was loaded
    // once before.
    for (const SongModel* song : played)
        songs.loadSong(song->getID());
    // Looks at the whole list and at both formats, so a chart left in any other song would count
    // too.
    const auto charted = std::ranges::count_if(
        songs.getSongList(), [](const SongModel* song) { return !song->chapters.empty() || !song->blocks.empty(); });
    EXPECT_EQ(charted, static_cast<std::ptrdiff_t>(SongManger::chartsKept));
    EXPECT_TRUE(played.back()->getIsSongLoaded());
    EXPECT_FALSE(played.front()->getIsSongLoaded());
    EXPECT_EQ(classicTiles(played.front()->getID()), firstTiles) << "read again when played again";
    // The song is read again into the same object of the list, so pointers to it stay good.
    EXPECT_EQ(songs.getSong(), played.front());
}

} // namespace
} // namespace kestrune
