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
constexpr float textGap = 17;     // between two paragraphs
constexpr float textBottom = 500; // where the text panel starts, from the window's bottom
constexpr float textTopMargin = 323;

} // namespace

void LocalInfoDialog::initView()
{
    const float notch = gameData().getLiuHaiHeight();
    const LocalMusicFrame frame = addLocalMusicFrame(*this);
    addTitle(*frame.titleStrip, notch);
    addText(notch);
    addAgreeButton(*frame.background);
}

void LocalInfoDialog::addTitle(Node& strip, float notch)
{
    constexpr float titleShift = 130; // the title stands this far right of the line's middle
    Node* line =
        place(strip, kvo_CreateSprite("customPanel/di_line.png"),
              {.at = {windowSize().width / 2 - titleShift, strip.getHeight() / 4 - titleShift - notch}, .depth = 1});
    place(*line, keyLabel("notice", 51), {.at = centre(*line) + Vec2{titleShift, 0}, .colour = titleColour});
}

/// The paragraphs from the first at the top down, in a panel that scrolls when they are longer.
void LocalInfoDialog::addText(float notch)
{
    const Size window = windowSize();
    const float panelHeight = window.height - textTopMargin - notch - textBottom;
    auto* scroll = place(*this, make<ScrollView>(Size{window.width, panelHeight}, ScrollView::Direction::Vertical),
                         {.at = {0, textBottom}, .depth = 10, .name = "scrollview"});
    float top = 0;
    for (const char* key : {"notice_5", "notice_4", "notice_3", "notice_2", "notice_1"}) {
        MultiLangLabelTTF* label = keyLabel(key, 31, {window.width - 80, 0}, HAlign::Left);
        top += label->getHeight() + textGap;
        place(scroll->getContainer(), label,
              {.at = {window.width / 2, top}, .anchor = Anchor::TopCentre, .colour = textColour});
    }
    scroll->setContainerSize({window.width, top + 50});
    scroll->setContentOffset({0, panelHeight - top - 50});
}

void LocalInfoDialog::addAgreeButton(Node& background)
{
    MySprite* agree =
        place(background,
              kvo_CreateMySprite(
                  GameData::getBtnStr("showSkin", "/button_video.png"), [this] { sureClick(); }, EClickEffect::None),
              {.at = {background.getWidth() / 2, 280}, .depth = 300, .name = "mEvaluationBtn"});
    addCaption(*agree, "agree", 45, agreeColour, "mEvaluationBtnLabel");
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
