#include "game/shop/reward_diamonds.h"

#include "engine/core/notifications.h"
#include "game/platform/watch_video.h"
#include "game/result/collect_reward_dialog.h"
#include "game/songs/song_manger.h"
#include "game/state/notices.h"
#include "game/ui/prompts.h"

#include <fmt/format.h>

namespace kestrune {

RewardDiamonds::RewardDiamonds()
{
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
    if (gameData().getPlayAdGetDiamontCount() < 1) return addToast(*this, Toast::VideosUsedUp);
    watchVideo(*this, "diamond", "diamond", [this](VideoOutcome outcome) {
        if (outcome == VideoOutcome::Rewarded) onVideoRewarded();
    });
}

/// The diamonds are credited before they fly, so that closing the game meanwhile keeps them.
void RewardDiamonds::onVideoRewarded()
{
    GameData& data = gameData();
    mRewarded = true;
    data.setDiamondNum(diamondsPerVideo, "ad");
    data.setPlayAdGetDiamontCount(data.getPlayAdGetDiamontCount() - 1);
    notify(notice::updateDiamondVideoCount);
    flyInDiamonds(diamondsPerVideo, {.from = mVideoButton->getWorldBox().centre(),
                                     .reason = "ad",
                                     .credit = false,
                                     .onLanded = whileAlive(*this, [this] { closeAfterReward(); })});
}

void RewardDiamonds::closeAfterReward()
{
    mVideoButton->setEnabled(false);
    mPanel->runAction(act::sequence({act::scaleTo(0.05f, 0), act::call([this] { removeFromParent(); })}));
}

} // namespace kestrune
