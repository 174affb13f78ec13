/*
 * Shows the coin video pop-up with a badge that holds today's remaining count. The panel comes
 * first, because the button is placed on it and the badge on the button. The banner is switched on
 * while the page is built and off again on exit. A tap plays the click and rereads the count from
 * the game data into the badge.
 */
#include "game/shop/reward_coins.h"

#include "game/songs/song_manger.h"
#include "game/state/game_data.h"

#include <fmt/format.h>

namespace kestrune {

void RewardCoins::initView()
{
    gameData().setBannerAdsVisible(true, "RewardCoins");
    Sprite& panel = *addPanel("dialog/zsgm_bg_1.png");
    addCloseButton(perVec(panel, 0.93f, 0.89f));
    place(panel, keyLabel("Get_Coin", 48),
          {.at = perVec(panel, 0.5f, 0.89f), .colour = {239, 241, 252}, .maxWidth = 440});
    place(panel, kvo_CreateSprite("dialog/jbgm_pic_1.png"), {.at = centre(panel)});
    addVideoButton();
}

/// Unlike the diamond dialog it hides the banner however it goes, whatever the keep-banner flag says.
void RewardCoins::onExit()
{
    TopUpDialog::onExit();
    gameData().setBannerAdsVisible(false, "");
}

void RewardCoins::addVideoButton()
{
    mVideoButton = place(*mPanel, kvo_CreateMySprite("dialog/zsgm_bt_2.png", [this] { onVideoTapped(); }),
                         {.at = perVec(*mPanel, 0.5f, 0.15f)});
    MySprite& button = *mVideoButton;
    // The picture ends 20 points left of the middle and the amount starts at the middle, so a
    // longer amount grows to the right without touching the picture.
    place(button, kvo_CreateSprite("dialog/zsgm_bt_2_2.png"),
          {.at = centre(button) - Vec2{20, 0}, .anchor = Anchor::MiddleRight});
    place(button, textLabel(fmt::format("+{}", coinsPerVideo), 25),
          {.at = centre(button), .anchor = Anchor::MiddleLeft, .colour = {226, 251, 255}});
    Sprite& badge = *place(button, kvo_CreateSprite("dialog/jbgm_ic_1.png"), {.at = perVec(button, 1, 1), .depth = 1});
    mCountLabel = place(badge, textLabel(std::to_string(gameData().getPlayAdGetCoinCount()), 25),
                        {.at = centre(badge), .name = "playAdNumberTxt"});
}

void RewardCoins::onVideoTapped()
{
    playSound(sfx::button);
    // The badge text is fixed when it is built; this is where it catches up with the stored count.
    mCountLabel->updateView(std::to_string(gameData().getPlayAdGetCoinCount()));
}

} // namespace kestrune
