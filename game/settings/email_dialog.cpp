/*
 * Builds a panel of tickable rows with a commit button, and passes the ticked category and its
 * text to doSendEmail. A tap on a row goes to onClickChangeBtn, which redraws the ticks, stores
 * the choice in mChosen and lets followChoice switch the button on or off. Committing sends
 * mChosen and removes the dialog. At most one row is ticked, and mChosen holds its number or
 * noCategory.
 */
#include "game/settings/email_dialog.h"

#include "game/platform/function_library.h"
#include "game/state/game_data.h"
#include "game/ui/multi_language_manager.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

constexpr char markName[] = "getIdel";
constexpr char closeName[] = "closeBtn";
constexpr char labelName[] = "getLabel";
constexpr char tickedMark[] = "zhUi/hp_gou1.png";
constexpr char emptyMark[] = "zhUi/hp_gou2.png";
constexpr int tickedTag = 1;
constexpr int emptyTag = 2;
constexpr Colour plainRowColour{166, 199, 232};
constexpr Colour chosenRowColour{243, 250, 255};
constexpr int dimmedOpacity = 150;
constexpr float rowHeight = 60;

std::string categoryKey(int category)
{
    return fmt::format("mail{}", category);
}

// The mark's tag records whether the row is ticked, and onClickChangeBtn reads it back, so picture
// and tag have to change together.
void showTicked(MySprite& row, bool ticked)
{
    auto* mark = static_cast<Sprite*>(row.getChildByName(markName));
    mark->setPicture(ticked ? tickedMark : emptyMark);
    mark->setTag(ticked ? tickedTag : emptyTag);
    row.getChildByName(labelName)->setColour(ticked ? chosenRowColour : plainRowColour);
}

} // namespace

void EmailDialog::initView()
{
    addModalMask(*this, 178)->setName("topPNG1");
    Node& panel =
        *place(*this, kvo_CreateSprite("zhUi/yx_bg.png"), {.at = windowCentre() + Vec2{0, 30}, .name = "bg1"});
    popIn(panel);
    // The buttons come before the titles, because addTitles looks up the close button by name and
    // measures the title's room from its left edge.
    addButtons(panel);
    addTitles(panel);
    addRows(panel);
}

void EmailDialog::addTitles(Node& panel)
{
    const bool french = MultiLanguageManager::getInstance()->getCurLanguageType() == language::French;
    const float titleSize = french ? 58 : 78;
    const float width = 0.86f * panel.getWidth();
    // The title is centred and ends a little before the close button in the top right corner.
    constexpr float clearance = 16;
    const Vec2 titleAt = perVec(panel, 0.5f, 0.93f);
    // The title spreads equally to both sides, so the room on its right counts twice: with the
    // centre at 300 and the button's left edge at 520, it is 2 * (520 - 16 - 300) = 408.
    const float titleWidth = 2 * (panel.getChildByName(closeName)->getBoundingBox().left() - clearance - titleAt.x);
    place(panel, keyLabel("mailtitle", titleSize),
          {.at = titleAt - Vec2{0, 3}, .name = "title_d", .colour = {95, 94, 214}, .maxWidth = titleWidth});
    place(panel, keyLabel("mailtitle", titleSize),
          {.at = titleAt, .name = "title", .colour = {239, 241, 252}, .maxWidth = titleWidth});
    place(
        panel, keyLabel("mailsubtitle", 30),
        {.at = perVec(panel, 0.5f, 0.8f) - Vec2{0, 3}, .name = "title2", .colour = {161, 188, 230}, .maxWidth = width});
    place(panel, keyLabel("mailRemark", 25, {width, 0}),
          {.at = perVec(panel, 0.5f, 0.27f), .name = "title3", .colour = {111, 160, 210}});
}

void EmailDialog::addRows(Node& panel)
{
    const Size rowSize{0.87f * panel.getWidth(), rowHeight};
    // Right to left, each mark stands at the row's right end and its words to its left.
    const bool fromRight = MultiLanguageManager::getInstance()->writesRightToLeft();
    // In a row 500 wide, the mark stands at 50 and the words start at 90 with room for 400, which
    // ends 10 short of the edge. From the right, the mark is at 450 and the words run from 410
    // down to 10.
    const float markX = (fromRight ? 0.9f : 0.1f) * rowSize.width;
    const float wordsX = fromRight ? markX - 40 : markX + 40;
    const float wordsWidth = (fromRight ? markX : rowSize.width - markX) - 50;
    for (int k = 0; k < categoryCount; ++k) {
        MySprite* row = kvo_CreateMySprite(
            "zhUi/hp_di.png", [this](MySprite* tapped) { onClickChangeBtn(*tapped); }, EClickEffect::None);
        // The tag is also the category's number, counted from 1 because 0 is noCategory.
        place(
            panel, row,
            {.at = perVec(panel, 0.5f, 0.725f) - Vec2{0, rowHeight * k}, .tag = k + 1, .size = rowSize, .opacity = 0});
        row->setTouchAreaSize(rowSize);
        place(*row, kvo_CreateSprite(emptyMark),
              {.at = {markX, rowSize.height / 2}, .name = markName, .tag = emptyTag});
        place(*row, keyLabel(categoryKey(k + 1), 34),
              {.at = {wordsX, rowSize.height / 2},
               .anchor = fromRight ? Anchor::MiddleRight : Anchor::MiddleLeft,
               .name = labelName,
               .colour = plainRowColour,
               .maxWidth = wordsWidth});
        mRows.push_back(row);
    }
}

void EmailDialog::addButtons(Node& panel)
{
    MySprite* close = place(panel, kvo_CreateMySprite("dialog/zsgm_bt_3.png", [this] { removeFromParent(); }),
                            {.at = perVec(panel, 0.92f, 0.95f), .depth = 10, .name = closeName});
    close->setTouchAreaSizeScale(1.25f);

    mCommitButton = place(
        panel,
        kvo_CreateMySprite(GameData::getBtnStr("showSkin", "/button_playing.png"), [this] { onCommitCallback(); }),
        {.at = {panel.getWidth() / 2, 100}, .depth = 10, .name = "mCommitBtn", .opacity = dimmedOpacity});
    mCommitButton->setEnabled(false);
    mCommitLabel = addCaption(*mCommitButton, "contactus", 45, colours::white, "mCommitBtnLabel");
    mCommitLabel->setOpacity(dimmedOpacity);
}

void EmailDialog::onClickChangeBtn(MySprite& tapped)
{
    for (MySprite* row : mRows) {
        if (row != &tapped) {
            showTicked(*row, false);
            continue;
        }
        // The old state is read before showTicked overwrites the tag. With row 3 ticked, another
        // tap on it gives noCategory, while a tap on row 5 gives 5.
        const bool wasTicked = row->getChildByName(markName)->getTag() == tickedTag;
        showTicked(*row, !wasTicked);
        mChosen = wasTicked ? noCategory : row->getTag();
    }
    followChoice();
}

void EmailDialog::followChoice()
{
    const bool chosen = mChosen != noCategory;
    // The button's opacity stands for its state, which addButtons starts as dimmed and disabled. A
    // move from one category to another finds it opaque already and changes nothing.
    const bool opaque = mCommitButton->getOpacity() == 255;
    if (chosen == opaque) return;
    mCommitButton->setEnabled(chosen);
    for (Node* part : {static_cast<Node*>(mCommitButton), mCommitLabel})
        part->setOpacity(chosen ? 255 : dimmedOpacity);
}

void EmailDialog::onCommitCallback()
{
    // The button is enabled only while a category is chosen, so a tap on it sends a number from 1
    // to 7.
    FunctionLibrary::getInstance()->doSendEmail(mChosen, getLocalString(categoryKey(mChosen)));
    removeFromParent();
}

} // namespace kestrune
