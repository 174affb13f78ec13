#include "game/settings/local_info_dialog.h"

#include "engine/widgets/scroll_view.h"
#include "game/platform/function_library.h"
#include "game/settings/local_music_frame.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"

namespace kestrune {
namespace {

constexpr Colour titleColour{180, 230, 255};
constexpr Colour textColour{220, 243, 255};
constexpr Colour agreeColour{226, 251, 255};
constexpr float textGap = 17; // between two paragraphs
constexpr float textSize = 31;
constexpr float smallestTextSize = 24; // the least that still reads easily on a phone
constexpr float textClearance = 30;    // between the text and the title or the button
constexpr const char* paragraphs[] = {"notice_5", "notice_4", "notice_3", "notice_2", "notice_1"}; // bottom up

} // namespace

void LocalInfoDialog::initView()
{
    const float notch = gameData().getLiuHaiHeight();
    const LocalMusicFrame frame = addLocalMusicFrame(*this);
    const Node& title = addTitle(*frame.titleStrip, notch);
    const Node& agree = addAgreeButton(*frame.background);
    addText(agree.getWorldBox().top() + textClearance, title.getWorldBox().bottom() - textClearance);
}

const Node& LocalInfoDialog::addTitle(Node& strip, float notch)
{
    constexpr float titleShift = 130; // the title stands this far right of the line's middle
    Node* line =
        place(strip, kvo_CreateSprite("customPanel/di_line.png"),
              {.at = {windowSize().width / 2 - titleShift, strip.getHeight() / 4 - titleShift - notch}, .depth = 1});
    place(*line, keyLabel("notice", 51), {.at = centre(*line) + Vec2{titleShift, 0}, .colour = titleColour});
    return *line;
}

/// The paragraphs from the first at the top down, between the button and the title. The panel takes all the room
/// there is, and the text a smaller size where it needs it to be read whole; only a text that is too long even then
/// is left to scroll.
void LocalInfoDialog::addText(float bottom, float top)
{
    const Size window = windowSize();
    const float panelHeight = top - bottom;
    auto* scroll = place(*this, make<ScrollView>(Size{window.width, panelHeight}, ScrollView::Direction::Vertical),
                         {.at = {0, bottom}, .depth = 10, .name = "scrollview"});
    std::vector<Label*> labels;
    for (const char* key : paragraphs)
        labels.push_back(keyLabel(key, textSize, {window.width - 80, 0}, HAlign::Left));
    shrinkToHeight(labels, panelHeight - textGap * std::ssize(labels), smallestTextSize);
    float stacked = 0;
    for (Label* label : labels) {
        stacked += label->getHeight() + textGap;
        place(scroll->getContainer(), label,
              {.at = {window.width / 2, stacked}, .anchor = Anchor::TopCentre, .colour = textColour});
    }
    scroll->setContainerSize({window.width, stacked});
    scroll->setContentOffset({0, panelHeight - stacked});
}

const Node& LocalInfoDialog::addAgreeButton(Node& background)
{
    MySprite* agree =
        place(background,
              kvo_CreateMySprite(
                  GameData::getBtnStr("showSkin", "/button_video.png"), [this] { sureClick(); }, EClickEffect::None),
              {.at = {background.getWidth() / 2, 280}, .depth = 300, .name = "mEvaluationBtn"});
    addCaption(*agree, "agree", 45, agreeColour, "mEvaluationBtnLabel");
    return *agree;
}

void LocalInfoDialog::sureClick()
{
    GameData& data = gameData();
    if (data.getCustomFree()) {
        data.setCustomFree(false);
        data.setCustomTick(true);
        FunctionLibrary::getInstance()->getLocalMusics();
    }
    playSound(sfx::menuClick);
    removeFromParent();
}

} // namespace kestrune
