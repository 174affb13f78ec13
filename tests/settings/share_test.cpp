/*
 * Opens the share page and checks what its buttons pay and which texts it shows. The fixture
 * remembers the coin total between questions, so a test reads gains and not totals; the page
 * itself takes its song from SongRecordManager.
 */
#include "game/settings/share_dialog.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "tests/support/host_actions.h"
#include "tests/support/journey.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

class SharePage : public testing::Test {
protected:
    /// Coins since the last time of asking, once the fly-ins have landed.
    int gain()
    {
        game.untilGone("CollectRewardDialog");
        // The exchange hands back the old total while storing the new one, so the next call counts
        // from here.
        return gameData().getGlodNum() - std::exchange(coins, gameData().getGlodNum());
    }

    Driver game{{.emptyScene = true}};
    // Declared after the driver, so the first total is read once the game is up.
    int coins = gameData().getGlodNum();
};

TEST_F(SharePage, EachButtonPaysItsCoinsAndClosesThePage)
{
    const std::pair<const char*, int> buttons[] = {{"mGoldBtn", 25}, {"mShareBtn", 25}, {"mDoubleGoldBtn", 50}};
    for (const auto& [button, paid] : buttons) {
        ASSERT_EQ(openScreen(game, "ShareDialog"), "");
        game.tap(button);
        // Sharing is a short wait under an overlay of its own.
        EXPECT_EQ(game.find("loading...") != nullptr, std::string_view(button) == "mShareBtn") << button;
        // The button that pays 50 goes through a video. Cancelling it pays nothing and leaves the
        // page open, so the same button can be tapped again and watched to the end.
        if (paid == 50) {
            ASSERT_TRUE(cancelVideo(game));
            EXPECT_NE(game.find("ShareDialog"), nullptr);
            EXPECT_EQ(gain(), 0);
            game.tap(button);
            ASSERT_TRUE(watchVideoToEnd(game));
        }
        EXPECT_TRUE(game.untilGone("ShareDialog", 3)) << button;
        EXPECT_EQ(gain(), paid) << button;
    }
}

TEST_F(SharePage, TellsTheSongAndAShareOfNinetyToAHundredPercent)
{
    ASSERT_EQ(openScreen(game, "ShareDialog"), "");
    EXPECT_TRUE(game.shows("Twinkle Twinkle"));
    const std::vector<std::string> texts = game.texts();
    const auto percent = std::ranges::find_if(texts, [](const std::string& text) { return text.ends_with('%'); });
    ASSERT_NE(percent, texts.end());
    EXPECT_THAT(std::stoi(*percent), testing::AllOf(testing::Ge(90), testing::Le(100)));
    // The first page has to go, or its song title would still be found when the page without a
    // song is checked.
    game.find("ShareDialog")->removeFromParent();

    SongRecordManager::getInstance()->setCurPlaySong(nullptr);
    showOnTop(ShareDialog::create());
    game.wait(0.5);
    EXPECT_FALSE(game.shows("Twinkle Twinkle"));
    EXPECT_TRUE(game.shows("1286"));
}

} // namespace
} // namespace kestrune
