// Words that must stay inside their pictures and clear of their neighbours, in every offered language.

#include "engine/widgets/table_view.h"
#include "game/home/rows/song_select_item.h"
#include "game/settings/setting_item.h"
#include "game/state/calendar.h"
#include "game/state/game_data.h"
#include "game/ui/labels.h"
#include "game/ui/language_set_scene.h"
#include "game/ui/multi_language_manager.h"
#include "game/ui/prompts.h"
#include "tests/ui/fit_support.h"

namespace kestrune {
namespace {

// The caption has no name to look it up by, so it is told from the card's other texts by where it
// stands; the other nodes are found by name.
TEST_P(Fit, TheSignInsDaySevenCaptionAndHintKeepClearOfTheirNeighbours)
{
    inEveryLanguage("DailySignDialog", [&](const std::string& language) {
        Node* card = game.find("dailyReward/sign/jl_ddi.png");
        Node* chest = game.find("dailyReward/sign/jl_ch.png");
        Node* hint = game.find("mBoxLabel");
        Node* button = game.find("mRewardBtn");
        ASSERT_TRUE(card && chest && hint && button) << language;
        Node* caption = nullptr;
        // Heights grow upwards. With the chest's top at 500, a text whose bottom is at 390 is
        // taken for the caption and one at 420 is not. If several qualify, the last child wins.
        for (Node* child : card->getChildren())
            if (!textOf(*child).empty() && child->getWorldBox().bottom() < chest->getWorldBox().top() - 100)
                caption = child;
        ASSERT_TRUE(caption) << language;
        // The margin applies to all four sides, so a caption that just touches the card's edge
        // fails.
        constexpr float rim = 3;
        EXPECT_TRUE(inside(caption->getWorldBox(), card->getWorldBox(), rim))
            << language << ": " << describe(caption->getWorldBox()) << " in " << describe(card->getWorldBox());
        EXPECT_FALSE(caption->getWorldBox().intersects(chest->getWorldBox()))
            << language << ": " << describe(caption->getWorldBox()) << " on " << describe(chest->getWorldBox());
        EXPECT_FALSE(hint->getWorldBox().intersects(button->getWorldBox())) << language;
        EXPECT_FALSE(hint->getWorldBox().intersects(card->getWorldBox())) << language;
        // The height stands in for the number of lines: a hint of 60 or more is taken to have
        // wrapped.
        EXPECT_LT(hint->getWorldBox().size.height, 60) << language << ": the hint wraps";
    });
}

TEST_P(Fit, TheSharePagesWordsStayOnTheScreen)
{
    // The window's box starts at the origin. With the margin of 10, words on a screen of 720 x
    // 1280 must lie between 10 and 710 across and between 10 and 1270 up.
    const Rect screen{{}, Size{static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}};
    inEveryLanguage("ShareDialog", [&](const std::string& language) {
        constexpr float margin = 10;
        // The whole tree is searched, not a list of names, so a text added to the page later is
        // checked without a change here. Hidden texts are passed over, as they may stand anywhere.
        for (Node* node : game.findAll()) {
            if (textOf(*node).empty() || !node->isShown()) continue;
            EXPECT_TRUE(inside(node->getWorldBox(), screen, margin))
                << language << ": \"" << textOf(*node) << "\" at " << describe(node->getWorldBox());
        }
    });
}

TEST_P(Fit, EveryToastsWordsStayOnItsPanel)
{
    MultiLanguageManager& languages = *MultiLanguageManager::getInstance();
    for (const auto& offer : languages.getDisplayNameList()) {
        languages.changeLanguage(offer.type);
        // The loop counts on the codes running without a gap from 1 to SavingAgain. A toast added
        // after SavingAgain is not reached until the bound is moved.
        for (int code = 1; code <= static_cast<int>(Toast::SavingAgain); ++code) {
            addToast(*runningScene(), static_cast<Toast>(code));
            game.wait(0.5); // popped in
            Node* toast = game.find("promptDialog");
            // This also guards the call of front() below, which is undefined for a toast without
            // children.
            ASSERT_TRUE(toast && !toast->getChildren().empty()) << code;
            // The first child is taken as the panel, so a toast that adds another node before its
            // panel would be measured against the wrong box.
            Node* panel = toast->getChildren().front();
            // Every text in the tree is taken to be the toast's. That holds because the fixture
            // starts on an empty scene and each toast is removed before the next is added.
            for (Node* words : game.findAll()) {
                if (textOf(*words).empty()) continue;
                EXPECT_TRUE(inside(words->getWorldBox(), panel->getWorldBox()))
                    << languages.getCurLanguageString() << ", toast " << code << ": " << describe(words->getWorldBox())
                    << " on " << describe(panel->getWorldBox());
            }
            toast->removeFromParent();
            game.frame();
        }
    }
}

// The row is searched for its visible texts and buttons, without names for the texts. Each text
// must then lie on the card, keep to one line and touch none of the buttons.
TEST_P(Fit, TheDeviceMusicRowsWordsStayOnTheirCardAndClearOfItsButtons)
{
    inEveryLanguage("SongSelectItem", [&](const std::string& language) {
        const auto rows = game.findAll<SongSelectItem>();
        // The page lists rows of several types; the one for device music is picked by its type and
        // not by its place in the list.
        const auto local = std::ranges::find_if(
            rows, [](const SongSelectItem* row) { return row->getItemType() == SONG_ITEM_TYPE::LocalMusic; });
        ASSERT_NE(local, rows.end()) << language;
        const Node* card = (*local)->getChildByName("bg");
        ASSERT_TRUE(card) << language;
        std::vector<const Node*> buttons, words;
        // The walk calls itself, which is why it is a std::function captured by reference and not
        // a plain lambda. It does not go below a hidden node, a button or a text. A button's own
        // caption is therefore not counted among the row's words, where it would be reported as
        // lying under its button.
        const std::function<void(const Node&)> collect = [&](const Node& node) {
            for (const Ref<Node>& child : node.getChildren()) {
                if (!child->isShown()) continue;
                if (child->getName() == "mPlayBtn" || child->getName() == "mPlayADBtn" ||
                    child->getName() == "mInfoBtn")
                    buttons.push_back(child.get());
                else if (!textOf(*child).empty())
                    words.push_back(child.get());
                else
                    collect(*child);
            }
        };
        collect(**local);
        // The count is exact, so a third visible text on the row fails here until the test is told
        // of it.
        ASSERT_EQ(words.size(), 2u) << language << ": the title and the line under it";
        // With no button found, the comparisons below would have nothing to run on and the test
        // would pass.
        ASSERT_FALSE(buttons.empty()) << language;
        for (const Node* line : words) {
            const Rect box = line->getWorldBox();
            const std::string text = textOf(*line);
            EXPECT_TRUE(inside(box, card->getWorldBox()))
                << language << ": \"" << text << "\" at " << describe(box) << " on " << describe(card->getWorldBox());
            EXPECT_LT(box.size.height, 60) << language << ": \"" << text << "\" runs onto a second line";
            for (const Node* button : buttons)
                EXPECT_FALSE(box.intersects(button->getWorldBox()))
                    << language << ": \"" << text << "\" at " << describe(box) << " under " << button->getName();
        }
    });
}

/// Scrolls a list to its far end at once.
void scrollToEnd(ScrollView& list)
{
    // The offset asked for lies far beyond the length of any list, and clampOffset brings it back
    // to the furthest one that the list allows. The caller needs no knowledge of the content's
    // height.
    list.setContentOffset(list.clampOffset({0, 1e9f}));
}

TEST_P(Fit, TheSettingsAndLanguageListsShowTheirLastRowWhole)
{
    ASSERT_EQ(openScreen(game, "SettingLayer"), "");
    game.wait(1);
    auto* settings = dynamic_cast<ScrollView*>(game.find("scrollview"));
    ASSERT_TRUE(settings);
    scrollToEnd(*settings);
    // The boxes are read after a frame has run with the new offset, not straight after the scroll.
    game.frame();
    const auto rows = game.findAll<SettingItem>();
    // The lowest row is read through the iterator that min_element returns, which would be the end
    // for an empty list.
    ASSERT_FALSE(rows.empty());
    // Heights grow upwards, so the row with the smallest bottom is the one furthest down.
    const SettingItem* lowest =
        *std::ranges::min_element(rows, {}, [](const SettingItem* row) { return row->getWorldBox().bottom(); });
    // The name makes sure that the row measured is the one meant to close the list. A setting
    // added below it needs this name changed.
    EXPECT_EQ(lowest->getName(), "jp_nextone_title");
    EXPECT_TRUE(inside(lowest->getWorldBox(), settings->getWorldBox()))
        << describe(lowest->getWorldBox()) << " in " << describe(settings->getWorldBox());
    // The settings page is taken away first, so that the language page is opened and measured
    // without it.
    game.find("SettingLayer")->removeFromParent();

    ASSERT_EQ(openScreen(game, "LanguageSetScene"), "");
    game.wait(1);
    auto* languages = game.find<TableView>();
    ASSERT_TRUE(languages);
    scrollToEnd(*languages);
    game.frame();
    // The rows are expected in the order of the offered languages, so the last offer should be the
    // row at the far end.
    const int last = MultiLanguageManager::getInstance()->getDisplayNameList().back().type;
    const auto shown = game.findAll<LanguageListNewItem>();
    const auto row = std::ranges::find_if(shown, [&](auto* item) { return item->getLanguageType() == last; });
    // After the scroll the last row must at least exist before its box can be compared.
    ASSERT_NE(row, shown.end());
    EXPECT_TRUE(inside((*row)->getWorldBox(), languages->getWorldBox()))
        << describe((*row)->getWorldBox()) << " in " << describe(languages->getWorldBox());
}

TEST_P(Fit, TheMailFormsTitleKeepsClearOfItsCloseButton)
{
    inEveryLanguage("EmailDialog", [&](const std::string& language) {
        Node* title = game.find("title");
        const auto buttons = game.findAll();
        // The button is recognised by its picture, and it must be shown: a hidden node with the
        // same picture is passed over.
        const auto close = std::ranges::find_if(
            buttons, [](const Node* node) { return pictureOf(*node) == "dialog/zsgm_bt_3.png" && node->isShown(); });
        ASSERT_TRUE(title && close != buttons.end()) << language;
        EXPECT_FALSE(title->getWorldBox().intersects((*close)->getWorldBox()))
            << language << ": " << describe(title->getWorldBox()) << " under " << describe((*close)->getWorldBox());
    });
}

// The sentence is made of three separate nodes, so its direction shows in where their middles
// stand from left to right, with the percentage as the point of reference.
TEST_P(Fit, TheSharePagesSentenceReadsInTheLanguagesOwnDirection)
{
    inEveryLanguage("ShareDialog", [&](const std::string& language) {
        Node* percent = nullptr;
        Node* beyond = nullptr;
        Node* players = nullptr;
        for (Node* node : game.findAll()) {
            // The percentage is known by its last character, since its number may vary. The two
            // phrases must equal the strings of the language in use, so words added around them
            // would leave a pointer null.
            const std::string text = textOf(*node);
            if (text.ends_with('%')) percent = node;
            if (text == getLocalString("share_beyond")) beyond = node;
            if (text == getLocalString("share_players")) players = node;
        }
        ASSERT_TRUE(percent && beyond && players) << language;
        const bool fromRight = language == "arabic";
        const float middle = percent->getWorldBox().centre().x;
        // Take the percentage's middle at 360. In most languages the opening phrase is at 200, so
        // the comparison is false, as fromRight is. In Arabic it must be at 520, which makes both
        // true, and the closing phrase takes the other side in the same way.
        EXPECT_EQ(beyond->getWorldBox().centre().x > middle, fromRight) << language;
        EXPECT_EQ(players->getWorldBox().centre().x < middle, fromRight) << language;
    });
}

TEST_P(Fit, ButtonCaptionsKeepMostOfTheirSize)
{
    // A word that only fits its button by shrinking to a fraction of its size is too small to read.
    constexpr float leastScale = 0.7f;
    struct Case {
        const char* screen;
        const char* key;
    };
    // Each pair names a screen and the string key of a caption on it. Another button is covered by
    // adding its pair.
    for (const Case& c :
         {Case{"GameReliveDialogNew", "revive_continue"}, Case{"RemoveAccount", "confirm"},
          Case{"SongSelectItem", "Play_adsongs"}, Case{"ShopDialog", "coin_free"}, Case{"StoreDialog", "store_free"}}) {
        inEveryLanguage(c.screen, [&](const std::string& language) {
            // The same key may be on several buttons of a screen, and each one that is shown is
            // measured.
            int seen = 0;
            for (auto* label : game.findAll<MultiLangLabelTTF>()) {
                if (label->getLocalStringKey() != c.key || !label->isShown()) continue;
                ++seen;
                // The horizontal scale tells how far a word was squeezed. One of 250 brought down
                // to 200 has a scale of 0.8 and passes; one of 320 brought down to 200 has 0.625
                // and fails.
                EXPECT_GE(label->getScaleX(), leastScale)
                    << c.screen << " in " << language << ": \"" << textOf(*label) << "\"";
            }
            // A key that was renamed or is no longer shown would otherwise pass without one
            // comparison.
            EXPECT_GT(seen, 0) << c.screen << " in " << language << ": no " << c.key;
        });
    }
}

TEST_P(Fit, RibbonWordsKeepMostOfTheirSizeAndStayOnTheirBand)
{
    // A long word takes a second line before it shrinks this far.
    constexpr float leastScale = 0.6f;
    struct Case {
        const char* screen;
        const char* key;
    };
    for (const Case& c : {Case{"StoreShoppingDialog", "free_gems"}, Case{"StoreShoppingDialog", "free_spin"},
                          Case{"PassDialog", "bp_title1"}, Case{"HomeRecommendSong", "new_song_heading"}}) {
        inEveryLanguage(c.screen, [&](const std::string& language) {
            const auto labels = game.findAll<MultiLangLabelTTF>();
            // The first label with the key is taken, whether or not it is shown.
            const auto word =
                std::ranges::find_if(labels, [&](auto* label) { return label->getLocalStringKey() == c.key; });
            ASSERT_NE(word, labels.end()) << c.screen << " in " << language;
            const std::string text = textOf(**word);
            EXPECT_GE((*word)->getScaleX(), leastScale) << c.key << " in " << language << ": \"" << text << "\"";
            // The word is expected to be a direct child of its ribbon picture. If another node
            // came between them, the band below would be worked out from that node's box.
            const Node& ribbon = *(*word)->getParent();
            const Rect picture = ribbon.getWorldBox();
            // The lowest fifth of the picture is left out. For a ribbon of 340 x 96 with its
            // origin at (0, 0), the band runs from a height of 19.2 up to the top at 96.
            const Rect band{picture.origin + Vec2{0, 0.2f * picture.size.height},
                            {picture.size.width, 0.8f * picture.size.height}}; // the tails hang below
            EXPECT_TRUE(inside((*word)->getWorldBox(), band))
                << c.key << " in " << language << ": \"" << text << "\" at " << describe((*word)->getWorldBox())
                << " on " << describe(band);
        });
    }
}

TEST_P(Fit, TheFreeCoinsNoteKeepsClearOfTheCoin)
{
    inEveryLanguage("StoreShoppingDialog", [&](const std::string& language) {
        Node* note = game.find("mFreeTxt");
        const auto nodes = game.findAll();
        // The coin is represented by the picture of its ground, so the note must stay off that
        // whole box and not just off the coin's outline.
        const auto ground =
            std::ranges::find_if(nodes, [](const Node* node) { return pictureOf(*node) == "storeDialog/c_di.png"; });
        ASSERT_TRUE(note && ground != nodes.end()) << language;
        EXPECT_FALSE(note->getWorldBox().intersects((*ground)->getWorldBox()))
            << language << ": " << describe(note->getWorldBox()) << " on " << describe((*ground)->getWorldBox());
    });
}

TEST_P(Fit, ButtonsWordsKeepClearOfTheirDoublingBadge)
{
    // The daily challenge's play buttons carry the badge always, the song rows' while its doubled hour runs.
    gameData().setDailyChallengeRewardTime(deviceTime() + 600);
    // The reward time is set once, 600 seconds ahead of the device's clock, which must leave
    // enough time for both screens in all languages.
    for (const char* screen : {"DailyChallengeDialog", "SongSelectItem"}) {
        inEveryLanguage(screen, [&](const std::string& language) {
            int badges = 0;
            for (Node* badge : game.findAll()) {
                // Only shown badges that sit directly on a MySprite are looked at. The cast is
                // also null for a badge without a parent, which is then passed over like the rest.
                if (pictureOf(*badge) != "rank/dailychallenge/rewardsp.png" || !badge->isShown() ||
                    !dynamic_cast<MySprite*>(badge->getParent()))
                    continue;
                ++badges;
                // The badge is drawn at its scale about its middle.
                const Rect whole = badge->getWorldBox();
                // The box is given without the badge's own scale, so the drawn one is worked out.
                // A box of 80 x 40 at (100, 200) with a scale of 0.5 has its middle at (140, 220),
                // and is drawn 40 x 20 from (120, 210).
                const Size drawn{whole.size.width * badge->getScaleX(), whole.size.height * badge->getScaleY()};
                const Rect round{whole.centre() - Vec2{drawn.width / 2, drawn.height / 2}, drawn};
                // The list is a stack for walking the button and everything under it. Its name
                // hides the helper function inside() in this block, so that helper cannot be
                // called here.
                std::vector<Node*> inside{badge->getParent()};
                while (!inside.empty()) {
                    Node* word = inside.back();
                    inside.pop_back();
                    if (!word->isShown()) continue;
                    // The children are added before the node's own text is looked at, so words
                    // below another text are reached too. A hidden node has already been dropped
                    // with all that is under it.
                    for (Node* child : word->getChildren())
                        inside.push_back(child);
                    if (textOf(*word).empty()) continue;
                    EXPECT_FALSE(word->getWorldBox().intersects(round))
                        << screen << " in " << language << ": \"" << textOf(*word) << "\" "
                        << describe(word->getWorldBox()) << " under " << describe(round);
                }
            }
            // A lower limit is used because the two screens may carry different numbers of badges.
            // It fails if the doubled hour was not running and the song rows had none to check.
            EXPECT_GE(badges, 3) << screen << " in " << language;
        });
    }
}

TEST_P(Fit, TheDailyChallengesDescriptionKeepsAboveItsSongCards)
{
    inEveryLanguage("DailyChallengeDialog", [&](const std::string& language) {
        Node* description = game.find("psLabel");
        ASSERT_TRUE(description) << language;
        int cards = 0;
        // A card is known by its song's picture: the node that holds the picture is taken as the
        // card, so the picture must remain its direct child.
        for (Node* node : game.findAll()) {
            if (!pictureOf(*node).starts_with("songIcon/") || !node->getParent()) continue;
            ++cards;
            const Rect card = node->getParent()->getWorldBox();
            // Heights grow upwards, so the bottom of the text must not be lower than the top of
            // the card. Equal heights pass.
            EXPECT_GE(description->getWorldBox().bottom(), card.top())
                << language << ": \"" << textOf(*description) << "\" " << describe(description->getWorldBox()) << " on "
                << describe(card);
        }
        // The exact number shows that the pictures were found and that each of the three songs was
        // compared.
        EXPECT_EQ(cards, 3) << language;
    });
}

TEST_P(Fit, ThePassCountdownsTitleKeepsToItsBoxOnTheBannersRightHalf)
{
    inEveryLanguage("PassDialog", [&](const std::string& language) {
        Node* countdown = game.find("mTimeLabel");
        ASSERT_TRUE(countdown && countdown->getParent()) << language;
        Node* banner = countdown->getParent();
        // The half is measured on the countdown's parent, so the test first makes sure that this
        // parent is the banner and not some box placed between them.
        ASSERT_EQ(pictureOf(*banner), "passDialog/tx_banner.png") << language;
        // The comparison is exact, colon included. If the page changes how it ends the title, no
        // node matches and the count below fails.
        const std::string title = getLocalString("bp_time") + ":";
        int seen = 0;
        for (Node* node : banner->getChildren()) {
            if (textOf(*node) != title) continue;
            ++seen;
            // The left edge decides: on a banner from 60 to 660 the middle is 360, and the title
            // must not begin before it.
            EXPECT_GE(node->getWorldBox().left(), banner->getWorldBox().centre().x)
                << language << ": " << describe(node->getWorldBox()) << " on " << describe(banner->getWorldBox());
        }
        EXPECT_EQ(seen, 1) << language;
    });
}

TEST_P(Fit, TheStoresGiftTabCaptionKeepsClearOfItsRedDot)
{
    constexpr float clearance = 10; // points: the letters' ink runs a little past their box
    inEveryLanguage("StoreDialog", [&](const std::string& language) {
        Node* dot = game.find("hongdian");
        ASSERT_TRUE(dot && dot->getParent()) << language;
        int captions = 0;
        // The caption has no name here; it is the one text among the red dot's siblings, so the
        // dot and the caption must keep the same parent.
        for (Node* node : dot->getParent()->getChildren()) {
            if (textOf(*node).empty()) continue;
            ++captions;
            // The gap is part of the condition: if the caption's box ends at 300, the dot may
            // begin at 310 but not at 309.
            EXPECT_LE(node->getWorldBox().right() + clearance, dot->getWorldBox().left())
                << language << ": \"" << textOf(*node) << "\" " << describe(node->getWorldBox()) << " by "
                << describe(dot->getWorldBox());
        }
        // A second text beside the dot would make it unclear which is the caption, and none would
        // leave the clearance unchecked.
        EXPECT_EQ(captions, 1) << language;
    });
}

TEST_P(Fit, TheSnowTilesHintKeepsToItsTwoLinesAboveTheTile)
{
    // Two lines stand clear of the tile under them; a third runs onto it.
    constexpr float twoLines = 160; // points, for the tallest scripts
    // The guide is opened by itself and only the hint's height is judged. Its distance from the
    // play screen's counters is a matter for the FitWhole suite.
    inEveryLanguage("SnowBlockGuide", [&](const std::string& language) {
        // The lambda is called on the spot so that a return can leave the search at the first
        // match; without a match it gives null, which the assertion below reports.
        auto* hint = [&]() -> MultiLangLabelTTF* {
            for (auto* label : game.findAll<MultiLangLabelTTF>())
                if (label->getLocalStringKey() == "special_tile3") return label;
            return nullptr;
        }();
        ASSERT_TRUE(hint) << language;
        EXPECT_LE(hint->getWorldBox().size.height, twoLines)
            << language << ": \"" << textOf(*hint) << "\" " << describe(hint->getWorldBox());
    });
}

// Each test above runs once for each size. A test that needs the window's measures reads them from
// GetParam, so a size added here needs no other change.
INSTANTIATE_TEST_SUITE_P(Sizes, Fit, testing::Values(Size{720, 1280}, Size{720, 1440}));

} // namespace
} // namespace kestrune
