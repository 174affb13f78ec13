// Words that keep a little room from the buttons, chips and rims beside them, and screens that read from the right
// in a language written that way, in every offered language.

#include "engine/text/label.h"
#include "game/home/rows/song_select_item.h"
#include "game/ui/labels.h"
#include "tests/ui/every_language.h"

#include <algorithm>
#include <fmt/format.h>

namespace kestrune {
namespace {

constexpr float clearance = 10; // points: the letters' ink runs a little past their box, and must not meet the next

// For failure messages: the lower left corner, then the size.
std::string describe(const Rect& box)
{
    return fmt::format("({}, {}) {} x {}", box.origin.x, box.origin.y, box.size.width, box.size.height);
}

/// The inner box lies in the outer one with at least `margin` on every side.
bool within(const Rect& inner, const Rect& outer, float margin)
{
    // Heights grow upwards, so `bottom` is the smaller value. Touching the margin is allowed: in
    // an outer box from 0 to 100 with a margin of 10, an inner one from 10 to 90 passes and one
    // from 9 to 90 does not.
    return inner.left() >= outer.left() + margin && inner.right() <= outer.right() - margin &&
           inner.bottom() >= outer.bottom() + margin && inner.top() <= outer.top() - margin;
}

/// Two boxes side by side are apart by `gap` at least; boxes that share less than `slack` of height are not beside.
bool apart(const Rect& one, const Rect& other, float gap, float slack = 4)
{
    // Negative when one box lies wholly above the other. Boxes spanning 20 to 50 and 47 to 80
    // share 3, within the slack, and pass wherever they stand; from 40 to 80 they share 10 and
    // need the gap. Either box may be the left one, so the check also serves mirrored screens.
    const float shared = std::min(one.top(), other.top()) - std::max(one.bottom(), other.bottom());
    return shared <= slack || one.right() + gap <= other.left() || other.right() + gap <= one.left();
}

/// Where the words of a label stand in its box, when the box is wider than they are: a text box of a UI package keeps
/// its width whatever it says.
Rect wordsOf(const Label& label)
{
    // The same text is laid out again with no fixed size, to learn its natural width. A text that
    // wraps would be wider than its box on a single line, hence the smaller of the two widths.
    // Words 120 wide in a box of 200 that is drawn 100 wide come out as 60, placed in the middle,
    // so this suits centred labels. The height stays that of the box.
    TextStyle style = label.getStyle();
    style.dimensions = {};
    const Ref<Label> alone = make<Label>(label.getText(), style);
    const float width = std::min(alone->getWidth(), label.getWidth());
    const Rect box = label.getWorldBox();
    const float scale = box.size.width / label.getWidth();
    return {{box.centre().x - width * scale / 2, box.bottom()}, {width * scale, box.size.height}};
}

// Each test runs once for each window size and takes one game through all the languages.
class Crowd : public testing::TestWithParam<Size> {
protected:
    // The first shown node with this picture, or null when there is none.
    Node* withPicture(std::string_view picture) const
    {
        for (Node* node : game.findAll())
            if (node->isShown() && pictureOf(*node) == picture) return node;
        return nullptr;
    }

    Driver game{{.size = GetParam(), .emptyScene = true}};
};

TEST_P(Crowd, TheFacebookSignInsWordsKeepClearOfItsCoinTag)
{
    inEveryLanguage(game, "LoginView", [&](const std::string& language) {
        Node* button = game.find("btn_facebook");
        // A failed assertion inside the lambda ends the check for this language only; the loop
        // goes on to the next.
        ASSERT_TRUE(button) << language;
        auto* title = button->getChildByName<Label>("txt_title");
        Node* tag = nullptr;
        for (Node* child : button->getChildren())
            if (pictureOf(*child) == "login/coin_tag.png" && child->isShown()) tag = child;
        ASSERT_TRUE(title && tag) << language << ": the tag shows until the reward is taken";
        const Rect words = wordsOf(*title);
        // The tag has to be on the right in every language: with its left edge at 300, the words
        // must end by 290.
        EXPECT_LE(words.right() + clearance, tag->getWorldBox().left())
            << language << ": \"" << title->getText() << "\" " << describe(words) << " by "
            << describe(tag->getWorldBox());
    });
}

/// The shown buttons and badges of a row's card, wherever they hang in it.
void collectObstacles(const Node& node, std::vector<const Node*>& found)
{
    // `found` takes plain pointers, good only while the row stands.
    static constexpr std::string_view names[] = {"mPlayBtn", "mPlayADBtn", "mTryTipBtn", "mTryNumberTxt", "mHotTag"};
    for (const Ref<Node>& child : node.getChildren()) {
        // Skips the whole branch, since nothing under a hidden node is on the screen.
        if (!child->isShown()) continue;
        if (std::ranges::find(names, child->getName()) != std::end(names)) found.push_back(child.get());
        // Goes on below a match as well, so a badge inside a button is collected in its own right.
        collectObstacles(*child, found);
    }
}

// The sample page holds rows whose artist fills the whole line, on a priced row and on a playable one.
TEST_P(Crowd, EverySongRowsWordsKeepClearOfItsButtonsAndBadges)
{
    inEveryLanguage(game, "SongSelectItem", [&](const std::string& language) {
        for (SongSelectItem* row : game.findAll<SongSelectItem>()) {
            const Node* card = row->getChildByName("bg");
            ASSERT_TRUE(card) << language;
            std::vector<const Node*> obstacles;
            collectObstacles(*card, obstacles);
            std::vector<const Label*> words;
            // Direct children only: a label inside a button would otherwise be measured against
            // the button it belongs to.
            for (const Ref<Node>& child : card->getChildren())
                if (auto* label = dynamic_cast<const Label*>(child.get());
                    label && label->isShown() && !label->getText().empty())
                    words.push_back(label);
            // Every line is held against every obstacle. `apart` lets pairs at different heights
            // through, so only those side by side need the clearance.
            for (const Label* line : words)
                for (const Node* obstacle : obstacles)
                    EXPECT_TRUE(apart(line->getWorldBox(), obstacle->getWorldBox(), clearance))
                        << language << ": \"" << line->getText() << "\" " << describe(line->getWorldBox()) << " by "
                        << obstacle->getName() << " " << describe(obstacle->getWorldBox());
        }
    });
}

TEST_P(Crowd, TheMailFormsTitleEndsBeforeItsCloseButton)
{
    inEveryLanguage(game, "EmailDialog", [&](const std::string& language) {
        Node* title = game.find("title");
        Node* close = withPicture("dialog/zsgm_bt_3.png");
        ASSERT_TRUE(title && close) << language;
        // Accepts the button on either side of the title, so a mirrored form passes too.
        EXPECT_TRUE(apart(title->getWorldBox(), close->getWorldBox(), clearance))
            << language << ": " << describe(title->getWorldBox()) << " by " << describe(close->getWorldBox());
    });
}

TEST_P(Crowd, ThePassCardGuidesLinesKeepOffThePanelsRim)
{
    constexpr float rim = 20;
    inEveryLanguage(game, "PassCardDialog", [&](const std::string& language) {
        // The guide may already be open when the page comes up, and then its button is left alone.
        if (!withPicture("passcard/bg11.png")) {
            ASSERT_TRUE(game.tap(withPicture("rank/tip.png"))) << language;
        }
        // Looked up afresh, because the panel may have appeared only with the tap.
        Node* panel = withPicture("passcard/bg11.png");
        ASSERT_TRUE(panel) << language << ": the guide opens from its button";
        int lines = 0;
        for (Node* child : panel->getChildren()) {
            const auto* label = dynamic_cast<const Label*>(child);
            if (!label || label->getText().empty()) continue;
            ++lines;
            EXPECT_TRUE(within(child->getWorldBox(), panel->getWorldBox(), rim))
                << language << ": \"" << label->getText() << "\" " << describe(child->getWorldBox()) << " on "
                << describe(panel->getWorldBox());
        }
        // Without the count, a panel with no text at all would pass.
        EXPECT_EQ(lines, 4) << language;
    });
}

TEST_P(Crowd, TheBattlePassClaimChipsStayOnTheirPlates)
{
    constexpr float inset = 8; // points: the card is drawn 6 in from its picture's sides
    inEveryLanguage(game, "PassDialog", [&](const std::string& language) {
        int chips = 0;
        for (Node* chip : game.findAll("mClaimSp")) {
            if (!chip->isShown()) continue;
            ++chips;
            // The plate is the chip's grandparent; a change in how the chips are nested has to be
            // followed here.
            const Node& plate = *chip->getParent()->getParent();
            EXPECT_TRUE(within(chip->getWorldBox(), plate.getWorldBox(), inset))
                << language << ": " << describe(chip->getWorldBox()) << " on " << describe(plate.getWorldBox());
        }
        // Hidden chips are skipped above, so this makes sure that at least one was measured.
        EXPECT_GT(chips, 0) << language;
    });
}

TEST_P(Crowd, TheComingSoonPagesWordsKeepOffTheirCardsRim)
{
    constexpr float rim = 10;
    inEveryLanguage(game, "JpNextOneDialog", [&](const std::string& language) {
        const Node* card = withPicture("set/sz_bg_1.png");
        ASSERT_TRUE(card) << language;
        int lines = 0;
        for (const Ref<Node>& child : card->getChildren()) {
            const auto* label = dynamic_cast<const Label*>(child.get());
            if (!label || label->getText().empty()) continue;
            ++lines;
            // Measures the words and not their box, which may be wider than they are and reach the
            // rim when the letters do not.
            EXPECT_TRUE(within(wordsOf(*label), card->getWorldBox(), rim))
                << language << ": " << describe(wordsOf(*label)) << " on " << describe(card->getWorldBox());
        }
        EXPECT_EQ(lines, 1) << language;
    });
}

TEST_P(Crowd, TheNoteRacesDescriptionStandsBetweenItsClockAndTheRanking)
{
    constexpr float gap = 6;
    inEveryLanguage(game, "NoteRaceDialog", [&](const std::string& language) {
        Node* words = game.find("psLabel");
        Node* clock = withPicture("noteRace/phb_hong.png");
        // The highest top edge among the ranking's rows. It stays 0 when no row is found, which
        // the assertion below catches.
        float rowsTop = 0;
        for (Node* row : game.findAll())
            if (pictureOf(*row) == "noteRace/phb_dit.png") rowsTop = std::max(rowsTop, row->getWorldBox().top());
        ASSERT_TRUE(words && clock && rowsTop > 0) << language;
        const Rect box = words->getWorldBox();
        // With the clock's bottom at 900 and the rows' top at 700, the description must lie
        // between 706 and 894.
        EXPECT_LE(box.top() + gap, clock->getWorldBox().bottom())
            << language << ": " << describe(box) << " under " << describe(clock->getWorldBox());
        EXPECT_GE(box.bottom(), rowsTop + gap) << language << ": " << describe(box) << " over the ranking";
    });
}

TEST_P(Crowd, RightToLeftTheMailFormsMarksStandRightOfTheirWords)
{
    inEveryLanguage(game, "EmailDialog", [&](const std::string& language) {
        const bool fromRight = language == "arabic";
        int rows = 0;
        for (Node* mark : game.findAll("getIdel")) {
            const Node* words = mark->getParent()->getChildByName("getLabel");
            ASSERT_TRUE(words) << language;
            ++rows;
            // Both sides are checked because overlapping boxes make both comparisons false, which
            // fails one of the two in any language. A mark from 100 to 120 beside words from 130
            // to 300 gives false, then true, as a language read from the left expects.
            EXPECT_EQ(mark->getWorldBox().left() >= words->getWorldBox().right(), fromRight) << language;
            EXPECT_EQ(mark->getWorldBox().right() <= words->getWorldBox().left(), !fromRight) << language;
        }
        EXPECT_EQ(rows, 7) << language;
    });
}

TEST_P(Crowd, RightToLeftTheSeventhDaysCaptionStandsAtTheCardsLeft)
{
    inEveryLanguage(game, "DailySignDialog", [&](const std::string& language) {
        Node* card = withPicture("dailyReward/sign/jl_ddi.png");
        Node* band = withPicture("dailyReward/sign/jl_ldi.png");
        ASSERT_TRUE(card && band) << language;
        // The caption is the label that reaches below the band's top edge; those wholly above the
        // band are passed over. If several reach that low, the last one counts.
        const Label* caption = nullptr;
        for (Node* child : card->getChildren())
            if (auto* label = dynamic_cast<const Label*>(child);
                label && label->getWorldBox().bottom() < band->getWorldBox().top())
                caption = label;
        ASSERT_TRUE(caption) << language;
        const bool fromRight = language == "arabic";
        const float middle = card->getWorldBox().centre().x;
        // Band and caption are each compared with the card's middle, so one that fails to move
        // over with the other is noticed.
        EXPECT_EQ(band->getWorldBox().centre().x < middle, fromRight) << language;
        EXPECT_EQ(caption->getWorldBox().centre().x < middle, fromRight)
            << language << ": \"" << caption->getText() << "\" " << describe(caption->getWorldBox());
        // No margin: the caption may touch the band's edge but not cross it.
        EXPECT_TRUE(within(caption->getWorldBox(), band->getWorldBox(), 0)) << language;
        constexpr float rim = 4; // points from the card's edge that its gold rim covers
        EXPECT_TRUE(within(band->getWorldBox(), card->getWorldBox(), rim))
            << language << ": the band " << describe(band->getWorldBox()) << " on " << describe(card->getWorldBox());
    });
}

// The same width at two heights, so that layouts are also tried on a taller screen.
INSTANTIATE_TEST_SUITE_P(Sizes, Crowd, testing::Values(Size{720, 1280}, Size{720, 1440}));

} // namespace
} // namespace kestrune
