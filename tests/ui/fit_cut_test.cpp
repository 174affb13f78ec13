// Words and buttons that a player must see whole: not cut by the edge of their panel, not under a counter, and not
// scrolled out of view when a page opens.

#include "engine/graphics/armature.h"
#include "engine/widgets/table_view.h"
#include "game/events/activity_manager.h"
#include "game/play/block_layer.h"
#include "game/play/snow_block_guide.h"
#include "game/songs/skins.h"
#include "game/state/game_data.h"
#include "game/ui/labels.h"
#include "game/ui/language_set_scene.h"
#include "tests/events/activity_json.h"
#include "tests/ui/fit_support.h"

namespace kestrune {
namespace {

// The derived fixture gives these tests a suite name of their own, so the sizes they run at are
// set by the instantiation at the end. Both play screen tests call showGoodsCounter before they
// open GameScene, and check that counters() returns two nodes before they compare anything with
// them.
class FitWhole : public Fit {
protected:
    /// The event's goods counter stands under the notes' from the second game on, while an event runs.
    static void showGoodsCounter()
    {
        // The event's span is laid evenly around this moment. Half of 604800 seconds is 302400, so
        // the event began that long ago and ends that long from now, and a few seconds of play
        // cannot carry the clock over either edge.
        constexpr int now = defaultDriverTime;
        constexpr int week = 7 * 86400;
        gameData().setIsFirstGame(false);
        // The server's time is set to the same moment that the event's span is built on. With
        // another time here the event could count as over or not yet begun, and its counter would
        // be missing.
        gameData().onGetServerTime(now);
        ActivityManager::getInstance()->onGetActivityInfo(listJson({activityJson(5, now - week / 2, now + week / 2)}));
    }

    /// The counters at the top left of the play screen: the notes, and the event's goods.
    std::vector<Node*> counters() const
    {
        std::vector<Node*> found;
        // A counter that is not in the tree is left out rather than returned as null, so callers
        // may use the pointers freely but must check the size if they rely on both.
        for (const char* name : {"musicMask", "mVAMask"})
            if (Node* counter = game.find(name)) found.push_back(counter);
        return found;
    }
};

TEST_P(FitWhole, TheDeviceMusicNoticeReadsWholeBetweenItsTitleAndItsButton)
{
    constexpr float smallestReadableSize = 24;
    inEveryLanguage("LocalInfoDialog", [&](const std::string& language) {
        // The cast gives null for a node of another type as well as for a missing one, so the
        // assertion below covers both.
        auto* panel = dynamic_cast<ScrollView*>(game.find("scrollview"));
        Node* agree = game.find("mEvaluationBtn");
        Node* title = nullptr;
        // The title is recognised by its string key, since its words change with the language.
        for (auto* label : game.findAll<MultiLangLabelTTF>())
            if (label->getLocalStringKey() == "notice") title = label;
        ASSERT_TRUE(panel && agree && title) << language;
        const Rect view = panel->getWorldBox();
        // The window of the scroll view is itself kept clear of the title and the button. A
        // paragraph that lies inside this window is then clear of both too, without being compared
        // with them.
        EXPECT_FALSE(view.intersects(agree->getWorldBox())) << language;
        EXPECT_FALSE(view.intersects(title->getWorldBox())) << language;
        int paragraphs = 0;
        // Nothing is scrolled before the boxes are taken, so the paragraphs must fit the window as
        // the page opens.
        for (Node* child : panel->getContainer().getChildren()) {
            auto* paragraph = dynamic_cast<MultiLangLabelTTF*>(child);
            if (!paragraph) continue;
            ++paragraphs;
            EXPECT_TRUE(inside(paragraph->getWorldBox(), view))
                << language << ", " << paragraph->getLocalStringKey() << ": " << describe(paragraph->getWorldBox())
                << " in " << describe(view);
            // The size that counts is the one after shrinking: a font of 40 at a scale of 0.5
            // reads as 20 and fails.
            EXPECT_GE(paragraph->getFontSize() * paragraph->getScaleY(), smallestReadableSize) << language;
        }
        // Without the count, a page whose paragraphs were missing or nested deeper would pass with
        // nothing measured.
        EXPECT_EQ(paragraphs, 5) << language;
    });
}

TEST_P(FitWhole, TheGradeKeepsClearOfThePlayScreensCounters)
{
    showGoodsCounter();
    ASSERT_EQ(openScreen(game, "GameScene"), "");
    game.wait(1);
    auto* field = game.find<BlockLayer>();
    ASSERT_TRUE(field);
    ASSERT_EQ(counters().size(), 2u) << "the event's counter stands under the notes'";
    // The field is told of the hit directly, so the test needs no tile to be struck at the right
    // moment.
    field->isTouchBeganPerfect(CLICK_EVENT_TYPE::Perfect);
    game.wait(0.3); // the word has settled to its size
    const auto grades = game.findAll<Armature>();
    // Other armatures may be on the screen; the grade is the first whose parent is the field.
    const auto grade = std::ranges::find_if(grades, [&](const Armature* shown) { return shown->getParent() == field; });
    ASSERT_NE(grade, grades.end());
    // The tree gives an armature no size: its pictures, the glow and the word, are drawn about its position.
    const std::string name = SkinUrlManger::getInstance()->getSkinByID(gameData().getCurSkinImgId())->getPerfectName();
    Size art;
    // The larger measure is kept in each direction separately: pictures of 300 x 80 and 200 x 120
    // give a box of 300 x 120, which holds both when they share a middle.
    for (const char* layer : {"/0", "/1"}) {
        const Size picture = kvo_CreateSprite("plist/" + name + layer)->getContentSize();
        art = {std::max(art.width, picture.width), std::max(art.height, picture.height)};
    }
    // With no height the box would collapse and could miss a counter that the real pictures cover.
    ASSERT_GT(art.height, 0);
    // For a box without a size the origin is the armature's position. At (360, 900), art of 300 x
    // 120 is then taken to be drawn from (210, 840) to (510, 960).
    const Vec2 middle = (*grade)->getWorldBox().origin;
    const Rect drawn{middle - Vec2{art.width / 2, art.height / 2}, art};
    for (const Node* counter : counters())
        EXPECT_FALSE(drawn.intersects(counter->getWorldBox()))
            << describe(drawn) << " on " << counter->getName() << " " << describe(counter->getWorldBox());
}

TEST_P(FitWhole, TheSnowTilesHintKeepsClearOfThePlayScreensCounters)
{
    // The field stops for the guide as soon as the first snow tile stands below six tenths of its height: that is the
    // highest the tile, and so its hint, can be.
    constexpr float highestTile = 0.6f;
    const Size window{static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    showGoodsCounter();
    ASSERT_EQ(openScreen(game, "GameScene"), "");
    game.wait(1);
    ASSERT_EQ(counters().size(), 2u);
    MultiLanguageManager& languages = *MultiLanguageManager::getInstance();
    // The play screen is opened once and stays. The guide alone is made anew after each change of
    // language, so that its hint is built with the words of that language.
    for (const auto& offer : languages.getDisplayNameList()) {
        languages.changeLanguage(offer.type);
        SnowBlockGuide* guide = SnowBlockGuide::create();
        // In a window of 720 x 1280 the tile is 180 x 320 and its position is (450, 768). The 450
        // is two and a half tile widths, the middle of the third of four columns.
        guide->setBlockSize({window.width / 4, window.height / 4});
        guide->setBlockPos({window.width * 0.625f, window.height * highestTile});
        addToScene(guide, 9999);
        game.frame();
        for (auto* hint : game.findAll<MultiLangLabelTTF>()) {
            if (hint->getLocalStringKey() != "special_tile3") continue;
            for (const Node* counter : counters())
                EXPECT_FALSE(hint->getWorldBox().intersects(counter->getWorldBox()))
                    << languages.getCurLanguageString() << ": \"" << textOf(*hint) << "\" "
                    << describe(hint->getWorldBox()) << " on " << counter->getName() << " "
                    << describe(counter->getWorldBox());
        }
        // If the guide stayed, the next round would find this hint again and report it under the
        // wrong language.
        guide->removeFromParent();
        game.frame();
    }
}

TEST_P(FitWhole, EveryPackDialogHasItsCloseButtonInsideItsPanelAndItsGoodsBoxCentred)
{
    for (const char* dialog : {"BuySongInfoDialog", "BuyQuarterSongInfoDialog", "BuyDizade2010SongInfoDialog"}) {
        inEveryLanguage(dialog, [&](const std::string& language) {
            Node* panel = game.find("mBg");
            Node* close = game.find("mCloseBtn");
            ASSERT_TRUE(panel && close) << dialog << " in " << language;
            EXPECT_TRUE(inside(close->getWorldBox(), panel->getWorldBox()))
                << dialog << " in " << language << ": " << describe(close->getWorldBox()) << " out of "
                << describe(panel->getWorldBox());
            // The title and the goods box are checked in the dialogs that have them; the panel and
            // the close button are required in all three.
            if (Node* title = game.find("mTopTipImg")) {
                EXPECT_FALSE(close->getWorldBox().intersects(title->getWorldBox())) << dialog << " in " << language;
            }
            if (Node* goods = game.find("mGoodsBg")) {
                EXPECT_NEAR(goods->getWorldBox().centre().x, panel->getWorldBox().centre().x, 1)
                    << dialog << " in " << language;
            }
        });
        // The dialog is opened once more, after the rounds of the languages, to press the button.
        // A box inside the panel does not yet show that a tap reaches it.
        ASSERT_EQ(openScreen(game, dialog), "");
        game.wait(0.1);
        ASSERT_TRUE(game.tap("mCloseBtn")) << dialog;
        EXPECT_TRUE(game.untilGone(std::string("m") + dialog)) << dialog;
    }
}

TEST_P(FitWhole, TheLanguagePageOpensOnTheLanguageInUse)
{
    inEveryLanguage("LanguageSetScene", [&](const std::string& language) {
        auto* list = game.find<TableView>();
        ASSERT_TRUE(list) << language;
        const int current = MultiLanguageManager::getInstance()->getCurLanguageType();
        // The list need not hold an item for a row far from where it is scrolled, so a row that is
        // not found already means that the page opened in the wrong place.
        const auto rows = game.findAll<LanguageListNewItem>();
        const auto row = std::ranges::find_if(rows, [&](auto* item) { return item->getLanguageType() == current; });
        ASSERT_NE(row, rows.end()) << language << ": its row was not even made";
        EXPECT_TRUE(inside((*row)->getWorldBox(), list->getWorldBox()))
            << language << ": " << describe((*row)->getWorldBox()) << " in " << describe(list->getWorldBox());
    });
}

// The width is the same in both sizes and the second is 160 taller, so layouts that depend on the
// height are tried in two proportions.
INSTANTIATE_TEST_SUITE_P(Sizes, FitWhole, testing::Values(Size{720, 1280}, Size{720, 1440}));

} // namespace
} // namespace kestrune
