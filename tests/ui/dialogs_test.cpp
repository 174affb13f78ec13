/*
 * Opens dialogs, overlays and toasts in an empty scene, acts on them as a player would, and checks
 * what they show, save or block. `openScreen` brings up a page by its name and returns an empty
 * text on success; taps then find their targets by name, picture or words. Saved values are read
 * back through `store()`, and waits let timed behaviour run its course.
 */
#include "game/state/game_data.h"
#include "game/ui/evaluation_dialog.h"
#include "game/ui/prompts.h"
#include "game/ui/scene_ex.h"
#include "game/ui/star_crown_view.h"
#include "game/ui/wait_overlays.h"
#include "tests/support/journey.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

using testing::ElementsAre;

class Dialogs : public testing::Test {
protected:
    // The stars are found by tag, so `stars` is the tag of the one to tap. A failed assertion here
    // leaves only this helper, and the test that called it goes on.
    void rate(int stars)
    {
        ASSERT_EQ(openScreen(game, "EvaluationDialog"), "");
        game.tap(game.find("bg1")->getChildByTag(stars));
        game.tap("mEvaluationBtn");
        game.wait(0.3);
    }

    Driver game{{.emptyScene = true}};
};

TEST_F(Dialogs, FiveStarsMarkTheGameAsRated)
{
    rate(5);
    EXPECT_EQ(game.find<EvaluationDialog>(), nullptr);
    EXPECT_TRUE(store().getBool("mEvaluateOver"));
    EXPECT_TRUE(store().getBool("save_game_IsRate"));
}

TEST_F(Dialogs, FewStarsAskForAReasonBeforeThanking)
{
    rate(2);
    // Sent with no reason chosen, the form must stay where it is; the same tap after choosing one
    // brings up `bg4`.
    game.tap("mEvaluationBtn");
    EXPECT_EQ(game.find("bg4"), nullptr);
    game.tapText("Too few songs");
    game.tap("mEvaluationBtn");
    EXPECT_NE(game.find("bg4"), nullptr);
    EXPECT_FALSE(store().getBool("mEvaluateOver"));
}

TEST_F(Dialogs, ChoosingALanguageRelabelsTheScreenAndIsSaved)
{
    ASSERT_EQ(openScreen(game, "LanguageSetScene"), "");
    EXPECT_TRUE(game.shows("Language"));
    game.tapText("Español");
    EXPECT_TRUE(game.shows("Idioma"));
    EXPECT_EQ(store().getInt("game_lang"), 5);
    // One only, so the tap by picture below has a single target.
    EXPECT_EQ(game.findAll("set/closeBtn.png").size(), 1u);
    game.tap("set/closeBtn.png");
    EXPECT_EQ(game.find("LanguageSetScene"), nullptr);
}

TEST_F(Dialogs, TheWaitOverlayBlocksTapsUntilItsTimeIsUp)
{
    int clicks = 0;
    int timeouts = 0;
    addToScene(MySprite::createEmpty({200, 200}, [&] { ++clicks; }), 0);
    // The overlay lasts three seconds: the tap after 2.8 must be stopped, and the one half a
    // second later must reach the button beneath.
    ProgressTouchDialog::show(3)->setTimeoutCallback([&] { ++timeouts; });
    game.wait(2.8);
    game.tap(Vec2{10, 10});
    // Neither count can be negative, so a sum of zero clears both.
    EXPECT_EQ(clicks + timeouts, 0);
    game.wait(0.5);
    game.tap(Vec2{10, 10});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(timeouts, 1);
}

TEST_F(Dialogs, AnObservingSceneShowsKnownToastsForAMomentAndHearsTheBackKey)
{
    struct Listening : CSceneEx {
        Listening() { observeToasts(); }
        void onkeyBack() override { postToast(Toast::TriesLeft); }
    };
    director().replaceScene(make<Listening>());
    game.frame();
    // The number that the toast's text will show, set before the back key posts it.
    gameData().setToastNum(2);
    // Posted first, so that if it showed anything, the exact list of texts below would not match.
    postToast(static_cast<Toast>(99)); // no such code
    game.back();
    game.wait(0.5);
    EXPECT_THAT(game.texts(), ElementsAre("Plays left to unlock this song: 2"));
    EXPECT_TRUE(game.untilGone("promptDialog", 0.7));
}

TEST_F(Dialogs, NewsOfSavingReplacesTheNewsBeforeIt)
{
    tellOfSaving(SaveTrouble::NoPermission);
    game.wait(1);
    // Comes while the first news may still be up; the exact match below fails if both are on the
    // screen.
    tellOfSaving(SaveTrouble::None); // the other program let go of the file at once
    game.wait(0.5);
    EXPECT_THAT(game.texts(), ElementsAre("Your progress is being saved again."));
}

TEST_F(Dialogs, StarsTurnIntoCrownsAndASavedCountIsClamped)
{
    const std::string star = "zhUi/wjx2.png", noStar = "zhUi/wjx1.png", crown = "zhUi/hp_gou1.png",
                      noCrown = "zhUi/hp_gou2.png";
    // 2 lights two stars, while 4 changes the slots to crowns and lights one. Counts out of range
    // stop at the ends: -4 shows no star and 99 shows three crowns.
    const std::pair<int, std::vector<std::string>> cases[] = {{-4, {noStar, noStar, noStar}},
                                                              {2, {star, star, noStar}},
                                                              {4, {crown, noCrown, noCrown}},
                                                              {99, {crown, crown, crown}}};
    for (const auto& [count, expected] : cases) {
        std::vector<std::string> shown;
        for (const auto& slot : StarCrownView::create(count, star, noStar, crown, noCrown, true)->getChildren())
            shown.push_back(pictureOf(*slot));
        EXPECT_EQ(shown, expected) << count;
    }
}

} // namespace
} // namespace kestrune
