/*
 * Checks the two offers made around a failed song: to revive for a video within a countdown, and
 * to take an extra heart. The revive tests share a dialog whose two callbacks append to one
 * string, so a callback that runs twice, or both running, shows up in the comparison as well as a
 * missing one.
 */
#include "game/result/game_add_life.h"
#include "game/result/game_relive_dialog_new.h"
#include "tests/result/result_fixture.h"

namespace kestrune {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Revive : public AfterASong {
protected:
    Revive()
    {
        offer->setConfirmCallback([this](Node*) { outcomes += "revived "; });
        offer->setDismissCallback([this](Node*) { outcomes += "gave up "; });
    }

    void tapKey() { game.tap(windowSize().at(0.375f, 0.35f)); }

    // Initialised before the constructor's body runs, so the dialog is there when the callbacks
    // are set. The weak reference lets a test see that the dialog has gone.
    Weak<GameReliveDialogNew> offer = addToScene(GameReliveDialogNew::create(), 999);
    std::string outcomes;
};

TEST_F(Revive, GivesUpAfterThreeSecondsEvenWhenTappedWithoutASong)
{
    // Without a current song the tap neither revives nor stops the clock: nothing has happened at
    // 2.8 s, and at 3.1 s the offer has given up.
    records.setCurPlaySong(nullptr);
    tapKey();
    game.wait(2.8);
    EXPECT_EQ(outcomes, "");
    game.wait(0.3);
    EXPECT_EQ(outcomes, "gave up ");
    EXPECT_EQ(offer.get(), nullptr);
    EXPECT_THAT(game.effects(), ElementsAre("sfx/countdown.mp3", "sfx/countdown.mp3", "sfx/countdown_end.mp3"));
}

TEST_F(Revive, TheCountdownWaitsForTheVideoAndGoesOnIfItIsCancelled)
{
    game.wait(1.7);
    tapKey();
    EXPECT_THAT(hostCalls(game), Contains(testing::AllOf(HasSubstr("Relive_Click"), HasSubstr("10090;0;2;0"))));
    const float left = offer->getLeftTime();
    // About 1.3 s are left here. Starting the countdown again while the video is up must not let
    // it run on, or the player would lose the offer while watching.
    offer->startCountingDown(); // as after a return from the background
    game.wait(0.5);
    EXPECT_EQ(offer->getLeftTime(), left);

    ASSERT_TRUE(cancelVideo(game));
    EXPECT_EQ(outcomes, "");
    game.wait(left);
    EXPECT_EQ(outcomes, "gave up ");
}

TEST_F(Revive, AVideoWatchedToTheEndRevivesOnceAndFreesTheScreen)
{
    game.wait(0.5);
    tapKey();
    ASSERT_TRUE(watchVideoToEnd(game));
    // Longer than the three-second countdown, so a clock that still ran after the revival would
    // add "gave up " to the outcomes.
    game.wait(4);
    EXPECT_EQ(outcomes, "revived ");
    EXPECT_EQ(offer.get(), nullptr);
    EXPECT_EQ(data.getShowVideoNum(), 1);
    EXPECT_EQ(game.find("mVideoMcSp"), nullptr);
}

TEST_F(Revive, AVipNeedsNoVideo)
{
    data.setIsVip(true);
    tapKey();
    game.wait(4);
    EXPECT_EQ(outcomes, "revived ");
    EXPECT_EQ(data.getShowVideoNum(), 0);
}

using ExtraHearts = AfterASong;

TEST_F(ExtraHearts, OnlyTheVideoButtonAccepts)
{
    int accepted = 0;
    // The totals run on over both rounds: the first button leaves the count at 0, the second
    // brings it to 1. Either button clears the banner flag.
    for (const auto& [button, total] : {std::pair{"dialog/zsgm_bt_3.png", 0}, {"showSkin1/button_video.png", 1}}) {
        addToScene(make<GameAddLife>(), 999)->setADCallback([&](Node*) { ++accepted; });
        game.wait(0.3);
        EXPECT_TRUE(data.getAddLifeBanner());
        game.tap(button);
        EXPECT_EQ(accepted, total);
        EXPECT_FALSE(data.getAddLifeBanner());
    }
}

} // namespace
} // namespace kestrune
