/*
 * Opens the calibration page and works its two arrows by finger, reading the resulting offset back
 * from game data. It also follows the tiles of the guide song through a full round and checks
 * which song is current after closing. The fixture adds the page and runs one frame before a test
 * looks up positions; the closing test has its own driver, since another song must be loaded
 * before the page exists.
 */
#include "game/play/rhythm_calibration.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/ui/layout.h"
#include "tests/support/host_actions.h"
#include "tools/drive/driver.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kestrune {
namespace {

class Calibration : public testing::Test {
protected:
    Calibration()
    {
        page = RhythmCalibration::create();
        addToScene(page, 10001);
        game.frame();
    }

    // The centre of an arrow's box on the screen, so touches follow the layout. The name must be
    // that of a child of the value node.
    Vec2 arrow(const char* name) const
    {
        const Node* values = page->getChildByName(RhythmCalibration::valueNodeName);
        return values->getChildByName(name)->getWorldBox().centre();
    }

    Driver game{{.emptyScene = true}};
    GameData& data = gameData();
    RhythmCalibration* page = nullptr;
};

TEST_F(Calibration, ATapStepsOnceWhenTheFingerLiftsAndAHoldRepeatsWithoutAnExtraStep)
{
    // A known start: one step right gives 0.01, and the hold to the left counts down from there.
    data.setTitleTime(0);
    game.down(1, arrow("mRightBtn"));
    game.wait(0.2);
    EXPECT_FLOAT_EQ(data.getTitleTime(), 0) << "nothing before the finger lifts";
    game.up(1);
    game.frame();
    EXPECT_NEAR(data.getTitleTime(), 0.01f, 1e-4f);

    game.down(1, arrow("mLeftBtn"));
    game.wait(1);
    game.up(1);
    game.frame();
    // Ten steps in the half second after the first, perhaps one more as the finger lifts, and no tap's step.
    const float held = data.getTitleTime();
    // The bounds admit nine to eleven steps of 0.01, that is from -0.08 down to -0.10, with a
    // little room for float sums.
    EXPECT_GE(held, 0.01f - 0.11f - 1e-4f);
    EXPECT_LE(held, 0.01f - 0.09f + 1e-4f);
    // The repeat must stop with the finger, so the value stands still afterwards.
    game.wait(0.5);
    EXPECT_FLOAT_EQ(data.getTitleTime(), held);

    game.tap(windowSize().at(0.5f, 0.05f));
    EXPECT_FLOAT_EQ(data.getTitleTime(), held) << "a touch beside the arrows";
}

TEST_F(Calibration, TheOffsetStopsAtItsEnds)
{
    // Each arrow is tapped at the end it points to, where a step would leave the range.
    const std::pair<float, const char*> ends[] = {{0.8f, "mRightBtn"}, {-0.2f, "mLeftBtn"}};
    for (const auto& [end, name] : ends) {
        data.setTitleTime(end);
        game.tap(arrow(name));
        EXPECT_NEAR(data.getTitleTime(), end, 1e-4f) << name;
    }
}

TEST_F(Calibration, EachTileThatLandsShakesTheDeviceAndTheGuideSongComesRoundAgain)
{
    // The result is dropped: this call clears away what the host was asked before, so the shake
    // found below is a new one.
    hostCalls(game);
    ASSERT_TRUE(game.until([&] { return !page->getTiles().empty(); }, 1));
    ASSERT_TRUE(game.until(
        [&] {
            const std::vector<std::string> calls = hostCalls(game);
            return std::ranges::any_of(calls, [](const std::string& call) { return call.starts_with("doShake"); });
        },
        10));
    // Run the song out: its tiles stop, and 0.2 s later it starts again with new ones.
    ASSERT_TRUE(game.until([&] { return page->getTiles().empty(); }, 120));
    // One second leaves ample room for the 0.2 s pause.
    EXPECT_TRUE(game.until([&] { return !page->getTiles().empty(); }, 1));
}

TEST(CalibrationPage, ClosingItMakesTheSongOfBeforeCurrentAgain)
{
    Driver game{{.emptyScene = true}};
    SongManger& songs = *SongManger::getInstance();
    // Loaded before the page is created, so the page has a song to return to.
    songs.loadSong(1001);
    addToScene(RhythmCalibration::create(), 10001);
    game.wait(0.5);
    EXPECT_EQ(songs.getCurSongId(), gameData().getGuideSongId());
    ASSERT_TRUE(game.tap("closeBtn"));
    EXPECT_FALSE(game.find("RhythmCalibration"));
    EXPECT_EQ(songs.getCurSongId(), 1001);
}

} // namespace
} // namespace kestrune
