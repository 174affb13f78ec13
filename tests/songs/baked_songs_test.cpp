// The shipped songs, read as the game reads them.
#include "engine/audio/sound_reader.h"
#include "engine/io/files.h"
#include "game/songs/block_chart.h"
#include "game/songs/classic_chart.h"
#include "game/songs/song_manger.h"
#include "game/state/text.h"
#include "tests/support/journey.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace kestrune {
namespace {

using testing::IsSupersetOf;

/// What a perfect play of a chart meets.
struct Play {
    // Start time of each row in playing order, with tiles that start together entered once.
    std::vector<double> rowSeconds;
    int score = 0;
    // Labels of the features met, such as "hold" or "swipe 2". Being a set, it tells whether a
    // kind occurs and not how often.
    std::set<std::string> kinds;

    void addTile(double seconds, float rows)
    {
        // Only the latest row is compared, so tiles must be added in order of time. The exact
        // comparison holds because tiles of one row get the same computed value. Two tiles at 0.5
        // s make one row, the kind "double" and a score of 6.
        if (rowSeconds.empty() || rowSeconds.back() != seconds)
            rowSeconds.push_back(seconds);
        else
            kinds.insert("double");
        // From 1.5 rows on a tile is a hold worth 5; a shorter one is a tap worth 3.
        score += rows >= 1.5f ? 5 : 3;
        kinds.insert(rows >= 1.5f ? "hold" : "tap");
    }
};

class BakedSongs : public testing::Test {
protected:
    static std::vector<SongModel*> songs()
    {
        // This is a copy, so dropping the scenes, banners and other rows leaves the game's own
        // list whole.
        auto list = SongManger::getInstance()->getSongList();
        std::erase_if(list, [](SongModel* row) { return row->getItemType() != itemType::Song; });
        // Without this check an empty list would let the loops over the songs pass without testing
        // anything.
        EXPECT_FALSE(list.empty());
        return list;
    }

    // Swaps the last "assets/" of the table's path for the server folder beside it:
    // x/assets/data/song_list.csv turns into x/server/ plus the given path.
    static std::string onServer(const std::string& path)
    {
        const std::string table = files::fullPath("data/song_list.csv");
        return table.substr(0, table.rfind("assets/")) + "server/" + path;
    }

    // Downloaded songs keep their music on the server, the others in the app's own cv folder.
    static std::string musicOf(const SongModel& song)
    {
        const std::string name = musicFileName(song.getID());
        return song.getIsDownload() ? onServer("mp3/" + name) : "cv/" + name;
    }

    static Play playOf(SongModel& song)
    {
        return SongManger::getInstance()->isNewSongJson(song.getID()) ? newFormatPlay(song) : classicPlay(song);
    }

private:
    // Reads the chart into the song itself, which is why the song is not const. An unreadable
    // chart gives an empty Play, which the demand for nine rows catches.
    static Play classicPlay(SongModel& song)
    {
        Play play;
        if (!readClassicChart(song, files::read(fmt::format("song/{}_all", song.getID())).value_or(""))) return play;
        double seconds = 0;
        for (const auto& note : song.chapters.at(0)->periods.at(0)->mainNotes) {
            const std::string name = note->getNoteNames().at(0);
            // A rest puts down no tile, the note "b" puts down two at the same moment, and any
            // other note one.
            for (int tiles = note->getIsEmpty() ? 0 : name == "b" ? 2 : 1; tiles > 0; --tiles)
                play.addTile(seconds, note->getTileLength());
            play.kinds.insert("classic " + name);
            // A row lasts 30 / BPM seconds, so a length of 2 at 120 BPM moves the time on by 0.5
            // s. Rests move it on too, or the tiles after them would come too early.
            seconds += note->getTileLength() * 30 / song.getBPM();
        }
        return play;
    }

    static Play newFormatPlay(const SongModel& song)
    {
        const std::string path = fmt::format("song/{}_n.mc", song.getID());
        // A download with an ID up to 1303 still has its chart in the app; only later ones have it
        // on the server.
        const bool isFetched = song.getIsDownload() && song.getID() > 1303;
        const BlockChart chart = readBlockChart(files::read(isFetched ? onServer(path) : path).value_or(""));
        Play play;
        for (const auto& block : chart.blocks) {
            // One tempo serves the whole chart, because the surplus already carries the shift that
            // tempo changes cause. Beat 8 with a surplus of -0.25 at tempo 120 falls at 7.75 * 60
            // / 120 = 3.875 s.
            play.addTile((block->getBlockBeatNum() + block->getBlockSurplusNum()) * 60 / chart.tempo,
                         block->getBlockLength());
            play.kinds.insert({fmt::format("swipe {}", block->getBlockDir()),
                               fmt::format("prop {}", block->getBlockPropNum()), "new " + block->getBlockNoteStr()});
            if (block->getBlockMoveNum() != 0) play.kinds.insert("moving");
            if (block->getBlockBigNum() != 0) play.kinds.insert("big");
            if (block->getBlockOblique() != 0) play.kinds.insert("slanted");
            if (block->getBlockSurplusNum() != 0) play.kinds.insert("tempo change");
        }
        return play;
    }

    // The test framework builds a new fixture for each test, so a game is running before the test
    // body asks for songs or files.
    Driver mGame{{.emptyScene = true}};
};

/// How many milliseconds after `seconds` the sound's treble rises most steeply, looking 50 ms either way.
int onsetOffset(SoundReader& sound, double seconds)
{
    constexpr int reach = 50;
    // Milliseconds of sound compared on either side of a moment.
    constexpr int window = 10;
    const double framesPerMs = sound.sampleRate() / 1000.0;
    // Rounds from the absolute time instead of adding up rounded steps. At 44,100 Hz a millisecond
    // has 44.1 frames, so steps of 44 would drift, while this way neighbouring milliseconds meet
    // without a gap or an overlap.
    const auto frameAt = [&](int ms) { return std::llround((seconds * 1000 + ms) * framesPerMs); };
    // A running total, so the energy of any stretch is one subtraction. Entry 0 stands for -60 ms
    // and entry 120 for +60 ms, which is as far as the windows reach.
    std::vector<double> energyUpTo{0};
    float last = sound.frame(frameAt(-reach - window) - 1)[0];
    for (int ms = -reach - window; ms < reach + window; ++ms) {
        // A tiny floor for each millisecond keeps the later division from dividing by zero in
        // silence, where the ratio then comes out near 1.
        energyUpTo.push_back(energyUpTo.back() + 1e-7);
        for (std::int64_t frame = frameAt(ms); frame < frameAt(ms + 1); ++frame) {
            const float sample = sound.frame(frame)[0];
            // The difference between neighbouring samples is large for fast changes and small for
            // slow ones, so squaring it favours the treble over a bass that is still sounding. The
            // exchange hands over the old sample and stores the new one for the next step.
            energyUpTo.back() += std::pow(sample - std::exchange(last, sample), 2);
        }
    }
    std::vector<double> rises;
    // Divides the energy of the 10 ms after a moment by that of the 10 ms before it. The index
    // runs from 10 to 110, which stands for -50 to +50 ms.
    for (int at = window; at <= window + 2 * reach; ++at)
        rises.push_back((energyUpTo[at + window] - energyUpTo[at]) / (energyUpTo[at] - energyUpTo[at - window]));
    // Position 0 of the rises stands for -50 ms, so position 57 gives 7: the sound comes 7 ms
    // after its tile. Of equal rises the earliest wins.
    return static_cast<int>(std::ranges::max_element(rises) - rises.begin()) - reach;
}

/// The median over nine rows, since a soft note can hide behind a drum.
int typicalOffset(SoundReader& sound, std::vector<double>::const_iterator firstRow)
{
    // The caller must have nine rows from firstRow on. Up to four misheard rows cannot push the
    // middle value outside the range of the other five.
    std::array<int, 9> offsets;
    for (int& offset : offsets)
        offset = onsetOffset(sound, *firstRow++);
    std::ranges::sort(offsets);
    return offsets[offsets.size() / 2];
}

TEST_F(BakedSongs, NotesSoundWithinTenMillisecondsOfTheirTilesAtTheStartAndAtTheEnd)
{
    for (SongModel* song : songs()) {
        SCOPED_TRACE(song->getTrueName());
        const std::vector<double> rows = playOf(*song).rowSeconds;
        const auto music = SoundReader::open(musicOf(*song));
        ASSERT_TRUE(music);
        // Both the first nine and the last nine rows are read below, and a shorter chart would run
        // past its ends.
        ASSERT_GE(rows.size(), 9u);
        EXPECT_LE(std::abs(typicalOffset(*music, rows.begin())), 10);
        // A slightly wrong tempo passes at the start and shows only here: 0.05 % off has drifted
        // by 30 ms after a minute.
        EXPECT_LE(std::abs(typicalOffset(*music, rows.end() - 9)), 10);
        // The measure does notice a chart that is off.
        std::vector<double> late(rows.begin(), rows.begin() + 9);
        // Tiles 25 ms later make the sound seem 25 ms earlier. From a true offset between -10 and
        // 10 that leads to -35 to -15, so the result must lie below -10.
        for (double& seconds : late)
            seconds += 0.025;
        EXPECT_LT(typicalOffset(*music, late.begin()), -10);
    }
}

TEST_F(BakedSongs, TheListGivesEachChartsTileCountAndFullScore)
{
    for (SongModel* song : songs()) {
        const Play play = playOf(*song);
        // The list's tile count is a count of rows: a double counts once here but twice in the
        // full score.
        EXPECT_EQ(song->getTilesNum(), std::ssize(play.rowSeconds)) << song->getTrueName();
        EXPECT_EQ(song->getFullScore(), play.score) << song->getTrueName();
    }
}

TEST_F(BakedSongs, AFileNameIsTheTitleInPlainLetters)
{
    std::map<std::string, std::string> fileOf;
    // A title missing from the list gives an empty file name below, and the comparison fails
    // instead of crashing.
    for (SongModel* song : songs())
        fileOf[song->getTrueName()] = song->getFileName();
    EXPECT_EQ(fileOf["Für Elise"], "Fur Elise");
    EXPECT_EQ(fileOf["Frère Jacques"], "Frere Jacques");
    EXPECT_EQ(fileOf["A Little Night Music"], "A Little Night Music");
}

TEST_F(BakedSongs, TheFirstGroupUsesEveryKindOfTile)
{
    std::set<std::string> kinds;
    for (SongModel* song : songs())
        if (song->getIsSceneType() == 1) kinds.merge(playOf(*song).kinds);
    EXPECT_THAT(kinds, IsSupersetOf({"tap", "hold", "double", "classic b", "classic d", "classic e1", "classic triplet",
                                     "new d", "moving", "big", "slanted", "swipe 1", "swipe 2", "swipe 3", "swipe 4",
                                     "prop 2", "prop 8", "tempo change"}));
}

TEST_F(BakedSongs, EveryRowHasItsPictureAndEverySongItsPreview)
{
    for (SongModel* row : SongManger::getInstance()->getSongList()) {
        // Stays empty for rows that are neither scenes nor songs, and those ask for no files.
        std::vector<std::string> wanted;
        const std::string preview = previewFileName(row->getID());
        if (row->getItemType() == itemType::Scene) wanted = {fmt::format("sceneIcon/{}.png", row->getIconType())};
        if (row->getItemType() == itemType::Song)
            wanted = {fmt::format("songIcon/{}.jpg", row->getIconType()),
                      row->getIsShiTingDownload() ? onServer("mp3/shiting/" + preview) : "cv/" + preview};
        for (const std::string& path : wanted)
            EXPECT_TRUE(files::exists(path)) << path;
    }
    for (SongSortModel* genre : SongManger::getInstance()->getSongSortList())
        EXPECT_TRUE(files::exists(genre->getImgPath())) << genre->getImgPath();
}

TEST_F(BakedSongs, TheListHasWhatTheGameAsksForById)
{
    EXPECT_EQ(SongManger::getInstance()->getSongList().at(0)->getID(), 2001);
    std::map<int, SongModel*> byId;
    for (SongModel* song : songs())
        byId[song->getID()] = song;
    // Stops the test when an ID is missing, because the guide song is dereferenced further down
    // and the map would give null for it.
    for (const int id :
         {10090, 1001, 1003, 1006, 1124, 1125, 1127, 1249, 1250, 1251, 1252, 1253, 1390, 1391, 1392, 1395})
        ASSERT_TRUE(byId.contains(id)) << id;

    for (const int id : {5, 1221, 1222, 1223})
        EXPECT_FALSE(byId.contains(id)) << id << " is the game's own";

    // Calibration plays the guide song from the app's files, at a tempo of its own, and knows no mode switch.
    SongModel& guide = *byId[10090];
    EXPECT_EQ(guide.getBPM(), 110);
    EXPECT_EQ(guide.getIsDownload(), 0);
    EXPECT_EQ(std::tuple(guide.getSongType(), guide.getHardType()), std::tuple(0, 0));
    // The exact set, in the sorted order of a set. A rest adds "classic empty" but no tile, and
    // "double" is absent because the guide song never asks for two tiles at once.
    EXPECT_THAT(playOf(guide).kinds, testing::ElementsAre("classic c1", "classic empty", "hold", "tap"));
}

TEST_F(BakedSongs, TheListHasFourGroupsOfNineWithTheirRowsAndEnoughOfEachKind)
{
    struct Group {
        int songs = 0, free = 0, tagged = 0, scenes = 0, banners = 0;
    };
    std::map<int, Group> groups;
    std::map<int, int> itemTypes;
    int downloads = 0;
    std::set<int> genres;
    std::map<std::string, int> badges;
    std::set<std::string> eventTags;
    const std::vector<SongModel*>& list = SongManger::getInstance()->getSongList();
    for (const SongModel* row : list) {
        if (!row) break;
        ++itemTypes[row->getItemType()];
        Group& group = groups[row->getIsSceneType()];
        group.scenes += row->getItemType() == itemType::Scene;
        group.banners += row->getItemType() == itemType::StarBanner;
        if (row->getItemType() != itemType::Song) continue;
        ++group.songs;
        // A value of 0 in the list means that the song is free from the start, and such a song
        // must have no tries to count.
        group.free += row->getIsUnLock() == 0;
        if (row->getIsUnLock() == 0) {
            EXPECT_EQ(row->getTryNumber(), 0) << row->getID();
        }
        if (!row->getSongTagStr().empty()) {
            ++group.tagged;
            if (row->getIsSceneType() == 1) {
                eventTags.insert(row->getSongTagStr());
                EXPECT_NE(row->getIsUnLock(), 0) << "the event's rewards unlock " << row->getID();
            }
        }
        downloads += row->getIsDownload();
        // A song may belong to several genres: "1+4" counts for both 1 and 4.
        for (const std::string& genre : split(row->getSortType(), "+"))
            genres.insert(leadingInt(genre));
        // Adding false still creates the entry, so a badge that no song has stands at 0 and fails
        // the minimum of three below.
        badges["new"] += row->getIsHot() == 1;
        badges["hot"] += row->getIsHot() == 2;
        badges["hard"] += row->getHardType() >= 1;
    }
    EXPECT_EQ(list.at(0)->getItemType(), itemType::Scene);
    EXPECT_EQ(std::tuple(list.at(0)->getIconType(), list.at(0)->getIsUnLock()), std::tuple(1, 0));
    for (int id = 1; id <= 4; ++id) {
        SCOPED_TRACE(id);
        // A group that is missing altogether is created empty here and fails the check for its one
        // scene and one banner.
        const Group& group = groups[id];
        EXPECT_EQ(std::tuple(group.scenes, group.banners), std::tuple(1, 1));
        // The first group also holds the two songs that the weekly event names and its rewards grant.
        EXPECT_EQ(group.songs - group.tagged, 9);
        EXPECT_EQ(group.tagged, id == 1 ? 2 : 0);
        if (id == 1) {
            EXPECT_GE(group.free, 5);
        } else {
            EXPECT_LT(group.free, group.songs) << "a later group has locked songs";
        }
    }
    EXPECT_THAT(eventTags, testing::ElementsAre("Starlight"));
    EXPECT_EQ(std::tuple(itemTypes[itemType::DeviceMusic], itemTypes[itemType::Cards]), std::tuple(1, 1));
    EXPECT_THAT(badges, testing::Each(testing::Field(&std::pair<const std::string, int>::second, testing::Ge(3))));
    // Matches the whole set: no genre from 1 to 9 may be without a song, and no other number may
    // appear.
    EXPECT_THAT(genres, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    // Between a quarter and half of the songs are downloads, in whole numbers. The groups above
    // add up to 4 * 9 + 2 = 38 songs, so 9 to 19 of them.
    const int songCount = itemTypes[itemType::Song];
    EXPECT_THAT(downloads, testing::AllOf(testing::Ge(songCount / 4), testing::Le(songCount / 2)));
}

} // namespace
} // namespace kestrune
