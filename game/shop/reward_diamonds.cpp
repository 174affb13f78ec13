/*
 * Shows the diamond video pop-up, pays through watchDiamondVideo and closes once the diamonds have
 * landed. A paid video first lowers the stored count and sends the notice that refreshes the
 * badge; only then does the flight callback run here. That callback marks the page as rewarded and
 * hands over the closing step.
 */
#include "game/shop/reward_diamonds.h"

#include "game/shop/daily_top_ups.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"

#include <fmt/format.h>

namespace kestrune {

RewardDiamonds::RewardDiamonds()
{
    // Subscribed before initView has made the badge, which is why the handler checks mCountLabel
    // for null.
    mSubscriptions.on(notice::updateDiamondVideoCount, [this] { updatePlayAdGetDiamontCount(); });
}

void RewardDiamonds::initView()
{
    showBannerWhileOpen("RewardDiamonds");
    // No top bar built from now on shows the diamond dot.
    gameData().setDiamondDot(true);
    Sprite& panel = *addPanel("dialog/zsgm_bg_1.png");
    addCloseButton(perVec(panel, 0.93f, 0.89f));
    place(panel, keyLabel("Get_Diamond", 48),
          {.at = perVec(panel, 0.5f, 0.89f), .colour = {239, 241, 252}, .maxWidth = 440});
    place(panel, kvo_CreateSprite("dialog/diamondIcon.png"), {.at = centre(panel)});
    addVideoButton();
}

void RewardDiamonds::addVideoButton()
{
    mVideoButton =
        place(*mPanel, kvo_CreateMySprite(GameData::getBtnStr("dialog", "/zsgm_bt_1.png"), [this] { onVideoTapped(); }),
              {.at = perVec(*mPanel, 0.5f, 0.15f)});
    MySprite& button = *mVideoButton;
    place(button, kvo_CreateSprite("dialog/v.png"), {.at = centre(button) - Vec2{20, 0}, .anchor = {1, 0.5f}});
    place(button, textLabel(fmt::format("+{}", diamondsPerVideo), 25),
          {.at = centre(button), .anchor = Anchor::MiddleLeft, .colour = {226, 251, 255}});
    Sprite& badge = *place(button, kvo_CreateSprite("dialog/jbgm_ic_1.png"), {.at = perVec(button, 1, 1), .depth = 1});
    mCountLabel = place(badge, textLabel(std::to_string(gameData().getPlayAdGetDiamontCount()), 25),
                        {.at = centre(badge), .name = "playAdNumberTxt"});
}

void RewardDiamonds::updatePlayAdGetDiamontCount()
{
    if (mCountLabel) mCountLabel->updateView(std::to_string(gameData().getPlayAdGetDiamontCount()));
}

void RewardDiamonds::onVideoTapped()
{
    playSound(sfx::button);
    watchDiamondVideo(*this, *this, [this] {
        // From here a tap outside no longer closes the page, which will close by itself.
        mRewarded = true;
        return FlyIn{.from = mVideoButton->getWorldBox().centre(),
                     .onLanded = whileAlive(*this, [this] { closeAfterReward(); })};
    });
}

void RewardDiamonds::closeAfterReward()
{
    // Disabled first, so that no second video can be started during the 0.05 seconds in which the
    // panel shrinks.
    mVideoButton->setEnabled(false);
    mPanel->runAction(act::sequence({act::scaleTo(0.05f, 0), act::call([this] { removeFromParent(); })}));
}

} // namespace kestrune
