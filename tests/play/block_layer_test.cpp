/*
 * Plays whole charts on a real play field, from the touch on the start tile until the rows have
 * gone. Some tests fill the fixture's song by hand, as a classic or a new-format chart; others
 * write a chart into the data folder and load it as the game does, which replaces that song. The
 * chart must be complete before build, which hands the song to SongManger and creates the layer.
 * The cases include charts without rows, extreme tempos, a halt, tiles outside the lanes and a
 * reset.
 */
#include "engine/graphics/armature.h"
#include "engine/io/files.h"
#include "game/app/home_scene.h"
#include "game/play/block_layer.h"
#include "game/play/block_node.h"
#include "game/play/block_row.h"
#include "game/play/snow_block_guide.h"
#include "game/songs/block_chart.h"
#include "game/songs/classic_chart.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/base64.h"
#include "game/state/game_data.h"
#include "game/ui/prompts.h"
#include "tools/drive/driver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrune {
namespace {

/// A play field on an empty scene, for a chart of the test's own, with the record of a real song.
class FieldOfChart : public testing::Test {
protected:
    FieldOfChart()
    {
        // A first game forgives a miss and halts, which would disturb these tests. The snow guide,
        // by contrast, is left still to be shown, and the test of the halt relies on it.
        gameData().setIsFirstGame(false);
        gameData().setSnowBlockGuide(false);
        SongRecordManager::getInstance()->setCurPlaySong(SongRecordManager::getInstance()->getRecord(1001));
        song->setID(1001);
        song->setBPM(120);
    }

    /// A classic chart of one period, its tokens apart by commas.
    void classic(const std::string& tokens)
    {
        const std::string chart =
            R"({"chapters":[7,{"bpm":120,"baseBeats":16,"periods":[{"main":")" + tokens + R"("}]}]})";
        // The reader takes the chart in its encoded form, so the plain JSON goes through
        // orvuSaveData first.
        readClassicChart(*song, orvuSaveData(chart));
    }

    /// A new-format chart: one block a line, beat and column.
    void blocks(const std::vector<std::pair<float, int>>& beatsAndColumns)
    {
        song->setIsNewSongJson(true);
        song->setNewBPM(120);
        song->setTilesNewNum(static_cast<int>(beatsAndColumns.size()));
        for (const auto& [beat, column] : beatsAndColumns) {
            auto* block = make<BlockAttribute>();
            block->setBlockBeatNum(beat);
            block->setBlockColumn(column);
            block->setBlockLength(1);
            song->blocks.emplace_back(block);
        }
    }

    void build()
    {
        SongManger::getInstance()->setSong(song);
        field = BlockLayer::create(720, 1280, 4, 4, true);
        field->setDeleteLifeCallback([](int) { return true; });
        field->setGameStartCallback([](Object*) {});
        runningScene()->addChild(field);
        game.frame();
    }

    /// Loads a real new-format song as the game does, with this chart in the data folder in place of its own.
    void loadFromDataFolder(const std::string& chart)
    {
        SongManger& songs = *SongManger::getInstance();
        // The first song listed as new-format will do. Its id names the file below, which is how
        // the loader comes to find this chart.
        const auto newFormat = std::ranges::find_if(
            songs.getSongList(), [&](const SongModel* listed) { return songs.isNewSongJson(listed->getID()); });
        ASSERT_NE(newFormat, songs.getSongList().end());
        const int id = (*newFormat)->getID();
        files::createDirectory(files::writablePath() + "song");
        files::write(files::writablePath() + "song/" + std::to_string(id) + "_n.mc", chart);
        songs.loadSong(id);
        // build passes this member on, so it has to become the loaded song. The check of the id
        // catches a load that left another song in place.
        song = songs.getSong();
        ASSERT_EQ(song->getID(), id);
    }

    /// Touches the start tile as a player would.
    void tapStart()
    {
        BlockNode* start = field->getRows().front()->getBlockTitles();
        ASSERT_TRUE(start && start->getBlockType() == BLOCK_TYPE::Start);
        game.tap(start->toWorld({0, start->getHeight() / 2}));
    }

    // The lanes of the tiles still to be played, row by row from the front; a pair gives two
    // entries.
    std::vector<int> lanes() const
    {
        std::vector<int> found;
        for (const BlockRow* row : field->getRows())
            for (const BlockNode* tile : row->getNotPlayedBlockTitles())
                if (tile->getBlockType() != BLOCK_TYPE::Start) found.push_back(tile->getColIndex());
        return found;
    }

    // Each grade shown is an Armature child of the field, so counting children of that type counts
    // the grades.
    int gradeNodes() const
    {
        int count = 0;
        for (const Ref<Node>& child : field->getChildren())
            count += dynamic_cast<const Armature*>(child.get()) != nullptr;
        return count;
    }

    Driver game{{.emptyScene = true}};
    Ref<SongModel> song = make<SongModel>();
    Ref<BlockLayer> field;
};

TEST_F(FieldOfChart, AShortChartStartsFromItsStartTile)
{
    // Five tokens make three rows, since the two empty ones add none.
    classic("empty[K],empty[K],c1[L],c1[L],c1[L],");
    build();
    ASSERT_EQ(field->getRows().size(), 4u) << "the start row and three";
    tapStart();
    EXPECT_TRUE(field->isRunning());
    game.until([&] { return field->getRows().empty(); }, 10);
    // Three rows must be enough for all three stars, although stars are added one at a time.
    EXPECT_EQ(field->getStarCount(), 3);
}

// The parameter picks the cause: true for a chart with too many bends, false for one without
// notes.
class UnplayableChart : public FieldOfChart, public testing::WithParamInterface<bool> {};

TEST_P(UnplayableChart, TheStartTileGoesHomeWithAToast)
{
    if (GetParam()) {
        // A path of 33 bends, ten times the most winding real one's, though far from the most pieces a chart holds; in
        // the data folder, where a download or an older version left it.
        std::string bends = R"({"beat":[0,1,2],"x":1})";
        // The string already holds the first bend, so the loop adds 32 to make 33.
        for (int bend = 1; bend < 33; ++bend)
            bends += R"(,{"beat":[0,1,2],"x":1})";
        loadFromDataFolder(R"({"note":[{"beat":[1,0,1],"endbeat":[2,0,1],"seg":[)" + bends +
                           R"(]},{"beat":[3,0,1]},{}]})");
    } else {
        classic("");
    }
    build();
    // The start row is there even when the chart yields none, which leaves the player a tile to
    // touch and so a way home.
    ASSERT_EQ(field->getRows().size(), 1u);
    tapStart();
    ASSERT_TRUE(game.until("HomeScene", 1));
    EXPECT_TRUE(game.find<PromptNetDialog>());
    EXPECT_EQ(game.find<PromptNetDialog>()->getUiType(), static_cast<int>(Toast::SongUnreadable));
}

INSTANTIATE_TEST_SUITE_P(NoRows, UnplayableChart, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "BeyondReasonInTheDataFolder" : "Empty";
});

/// Charts within every limit of pieces whose rows, without a bound, would stand far off or barely move.
struct CrawlingChart {
    // Becomes part of the test's name, for which GoogleTest wants letters, digits or underscores
    // and no duplicates.
    const char* name;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would print the bytes
// of the struct.
void PrintTo(const CrawlingChart& chart, std::ostream* out)
{
    *out << chart.name;
}

class ChartInTheDataFolder : public FieldOfChart, public testing::WithParamInterface<CrawlingChart> {};

TEST_P(ChartInTheDataFolder, EndsInTime)
{
    loadFromDataFolder(GetParam().text);
    build();
    tapStart();
    int lastRow = 0;
    EXPECT_TRUE(game.until(
        [&] {
            // Rows leave the list as they are done with, so the highest index is gathered at every
            // poll; at the end there would be nothing left to read.
            for (const BlockRow* row : field->getRows())
                lastRow = std::max(lastRow, row->getBlockRowIndex());
            return field->getRows().empty();
        },
        30));
    // The start row has index 0 and the first note 2, so 3 belongs to the second note.
    EXPECT_EQ(lastRow, 3) << "the start row and both notes came down";
}

// Played literally, the second note of LongRest, a million beats on at 116 a minute, would come
// after about six days, and at a tempo of 0.001 one beat lasts 1000 minutes. All the same, the
// rows must be gone within 30 seconds. LaterTempoNearZero changes tempo at beat 2, between its
// notes at 1 and 3, so a bound on the opening tempo alone would not help.
INSTANTIATE_TEST_SUITE_P(
    Crawling, ChartInTheDataFolder,
    testing::Values(CrawlingChart{"LongRest",
                                  R"({"time":[{"beat":[0,0,96],"bpm":116.0}],"note":[{"beat":[1,0,96],"column":1},)"
                                  R"({"beat":[1000000,0,96],"column":2},{}]})"},
                    CrawlingChart{"TempoNearZero",
                                  R"({"time":[{"beat":[0,0,96],"bpm":0.001}],"note":[{"beat":[1,0,96],"column":1},)"
                                  R"({"beat":[2,0,96],"column":2},{}]})"},
                    CrawlingChart{"TempoOfNothingAtAll",
                                  R"({"time":[{"beat":[0,0,96],"bpm":1e-30}],)"
                                  R"("note":[{"beat":[1,0,96],"column":1},{"beat":[2,0,96],"column":2},{}]})"},
                    CrawlingChart{"LaterTempoNearZero",
                                  R"({"time":[{"beat":[0,0,96],"bpm":116.0},{"beat":[2,0,96],"bpm":0.001}],)"
                                  R"("note":[{"beat":[1,0,96],"column":1},{"beat":[3,0,96],"column":2},{}]})"},
                    CrawlingChart{"TempoBeyondAnyMusic",
                                  R"({"time":[{"beat":[0,0,96],"bpm":1e30}],)"
                                  R"("note":[{"beat":[1,0,96],"column":1},{"beat":[2,0,96],"column":2},{}]})"}),
    [](const testing::TestParamInfo<CrawlingChart>& info) { return std::string(info.param.name); });

TEST_F(FieldOfChart, AHaltInTheFirstUpdateHolds)
{
    classic("e1[L],c1[L],c1[L],"); // a snow tile low enough to stop play at once
    build();
    tapStart();
    ASSERT_TRUE(game.find<SnowBlockGuide>());
    // Noted after the halt and compared a second later, to show that the rows stand still. The
    // play time of 0 adds that the update which raised the halt did not count its own step.
    const float y = field->getRows().back()->getPositionY();
    game.wait(1);
    EXPECT_FALSE(field->isRunning());
    EXPECT_EQ(field->getRows().back()->getPositionY(), y);
    EXPECT_EQ(field->getPlayTime(), 0);
}

TEST_F(FieldOfChart, BlocksOutsideTheLanesTakeNoRow)
{
    // Beat 2 stands alone outside; beat 4 is a pair with one partner outside, which leaves a single tile.
    blocks({{1, 1}, {2, 7}, {3, 2}, {4, 0}, {4, -1}, {5, 3}});
    build();
    // Six blocks less those in columns 7 and -1 leave four, in the order of their beats.
    EXPECT_EQ(lanes(), (std::vector<int>{1, 2, 0, 3}));
}

TEST_F(FieldOfChart, AResetForgetsTheGradesShown)
{
    classic("empty[K],empty[K],c1[L],c1[L],c1[L],");
    build();
    // Called directly, with no tile touched, so the two nodes counted next come from these two
    // calls.
    field->isTouchBeganPerfect(CLICK_EVENT_TYPE::Perfect);
    field->isTouchBeganPerfect(CLICK_EVENT_TYPE::Great);
    ASSERT_EQ(gradeNodes(), 2);
    field->reset();
    game.frame();
    EXPECT_EQ(gradeNodes(), 0);
    field->isTouchBeganPerfect(CLICK_EVENT_TYPE::Perfect);
    EXPECT_EQ(gradeNodes(), 1);
    // A count kept over the reset would make this 2, as one Perfect was given before it.
    EXPECT_EQ(field->getPerfectNum(), 1);
}

} // namespace
} // namespace kestrune
