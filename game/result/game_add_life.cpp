/*
 * Offers hearts for a video and leaves the outcome to a callback. The close button only removes
 * the dialog, while the video button runs the callback first. Entering and leaving are a pair:
 * initView raises the add-life flag and shows the banner, and onExit undoes both. GameOverDialog
 * reads that flag when it exits, to decide whether to hide the banner.
 */
#include "game/result/game_add_life.h"

#include "game/state/game_data.h"

namespace kestrune {
namespace {

/// Where a centred label ends on one side: -1 for the left, 1 for the right.
Vec2 beside(const Node& label, float side)
{
    constexpr float gap = 10;
    // A label 200 wide and centred at x 300 gives 410 for side 1 and 190 for side -1.
    return label.getPosition() + Vec2{side * (label.getBoundingBox().size.width / 2 + gap), 0};
}

} // namespace

void GameAddLife::setADCallback(Callback callback)
{
    if (callback) mADCallback = std::move(callback);
}

void GameAddLife::initView()
{
    gameData().setAddLifeBanner(true);
    addModalMask(*this, 178);
    Node& panel = *place(*this, kvo_CreateSprite("zhUi/bg_d.png"), {.at = windowCentre() + Vec2{0, 30}, .name = "bg1"});
    popIn(panel);
    const float textWidth = 0.7f * panel.getWidth();
    place(panel, keyLabel("tips", 48),
          {.at = perVec(panel, 0.5f, 0.91f),
           .depth = 10,
           .name = "title",
           .colour = {239, 241, 252},
           .maxWidth = textWidth});
    Node& heart = *place(panel, kvo_CreateSprite("relive/love.png"), {.at = perVec(panel, 0.5f, 0.65f)});
    place(heart, textLabel("+2", 58), {.at = perVec(heart, 0.7f, 0.2f)});
    const Node& text =
        *place(panel, keyLabel("ad_heart", 34),
               {.at = perVec(panel, 0.5f, 0.4f), .depth = 10, .colour = {184, 196, 250}, .maxWidth = textWidth});
    place(panel, kvo_CreateSprite("relive/love1_s.png"), {.at = beside(text, 1), .anchor = Anchor::MiddleLeft});
    place(panel,
          closeButton(
              "dialog/zsgm_bt_3.png", [this] { removeFromParent(); }, 1.25f),
          {.at = perVec(panel, 0.92f, 0.91f), .depth = 10});
    addVideoButton(panel);
    gameData().setBannerAdsVisible(true, "GameAddLife");
}

void GameAddLife::addVideoButton(Node& panel)
{
    MySprite* button = kvo_CreateMySprite(
        GameData::getBtnStr("showSkin", "/button_video.png"), [this] { onADCallback(); }, EClickEffect::None);
    place(panel, button, {.at = perVec(panel, 0.5f, 0.2f)});
    // The caption sits 25 right of the centre, and the icon is then hung on its left end. The
    // caption must be placed first, as beside reads its final position and size.
    const Node& caption = *place(*button, keyLabel("card_vip4", 45),
                                 {.at = centre(*button) + Vec2{25, 0}, .maxWidth = 0.62f * button->getWidth()});
    place(*button, kvo_CreateSprite("showSkin/v.png"), {.at = beside(caption, -1), .anchor = Anchor::MiddleRight});
}

void GameAddLife::onADCallback()
{
    // The dialog is still in the scene during the call, so the callback can use the node it
    // receives. It is removed afterwards.
    if (const Callback callback = mADCallback) callback(this);
    removeFromParent();
}

void GameAddLife::onExit()
{
    gameData().setBannerAdsVisible(false, "");
    gameData().setAddLifeBanner(false);
}

} // namespace kestrune
