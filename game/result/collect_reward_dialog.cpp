/*
 * Flies a reward's icons from a start point to a target and pays the amount when the last one
 * lands. The last landing runs onFinished, which first slides out the dialog's own top bar if it
 * has one; then the reward is paid, the finish callback runs and the dialog removes itself.
 * Landing, leaving the scene and flyIn can each ask for the payment, and mPaid lets only the first
 * through.
 */
#include "game/result/collect_reward_dialog.h"

#include "game/home/top_bar_layer.h"
#include "game/home/top_bar_manager.h"
#include "game/result/icon_burst.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"

namespace kestrune {
namespace {

using enum LOTTERY_REWARD_TYPE;

constexpr int coinFrames = 10;
constexpr float coinFrameSeconds = 0.032f;
constexpr float barInSeconds = 0.5f;
constexpr float barOutSeconds = 0.2f;

Node* spinningCoin()
{
    Sprite* icon = kvo_CreateSprite("coins/empty.png");
    icon->setCascadesOpacity(true);
    Sprite* coin = place(*icon, kvo_CreateSprite("coins/c0.png"), {.at = centre(*icon)});
    std::vector<Action> turn;
    for (int frame = 0; frame < coinFrames; ++frame) {
        turn.push_back(act::call([=] { coin->setPicture("coins/c" + std::to_string(frame) + ".png"); }));
        turn.push_back(act::delay(coinFrameSeconds));
    }
    // One turn takes 10 frames of 0.032 s, so 0.32 s. Only the inner coin changes its picture; the
    // outer sprite is the node that flies, and its opacity cascades to the coin.
    coin->runAction(act::loop(std::move(turn)));
    return icon;
}

Node* iconOf(LOTTERY_REWARD_TYPE kind)
{
    if (kind == Gold) return spinningCoin();
    return kvo_CreateSprite(kind == Diamond ? "coins/diamond.png" : "homeScene/sy_ic_1_2.png");
}

} // namespace

// The result may view the caller's own string, so it must not outlive it. "ad" stays "ad", while
// "daily_shuffle_giftbox" becomes "free".
std::string_view recordedReason(std::string_view reason)
{
    return reason == "in_app_purchases" || reason == "diamond_convert" || reason == "ad" ? reason : "free";
}

CollectRewardDialog* CollectRewardDialog::create(LOTTERY_REWARD_TYPE kind, int amount, Vec2 start)
{
    auto* dialog = make<CollectRewardDialog>();
    dialog->setRewardType(kind);
    dialog->setRewardCount(amount);
    dialog->setInitPos(start);
    dialog->setCancelPNG("");
    return dialog;
}

void CollectRewardDialog::initView()
{
    if (mNeedShowTopBar) addTopBar();
    iconAtcion(*this, {.from = mInitPos,
                       .to = target(),
                       .makeIcon = [this] { return iconOf(mRewardType); },
                       .delay = mDelayTimes,
                       .onLastLanded = [this] { onFinished(); }});
    if (mRewardType == Gold || mRewardType == Diamond) playSound("sfx/adreward_new.mp3");
}

void CollectRewardDialog::addTopBar()
{
    // Anchored by its bottom edge to the top of the window, the bar starts just out of sight and
    // comes down by its own height.
    mTopBar = place(*this, make<TopBarLayer>(), {.at = windowSize().at(0.5f, 1), .anchor = Anchor::BottomCentre});
    mTopBar->runAction(act::moveBy(barInSeconds, {0, -mTopBar->getHeight()}));
}

Vec2 CollectRewardDialog::target() const
{
    const TopBarManager* bars = TopBarManager::getInstance();
    switch (mRewardType) {
    case Diamond: return bars->getDiamondIconGlobalPos();
    case Gold: return bars->getGoldIconGlobalPos();
    case Custom: return mEndPos;
    case PassScore: return bars->getPsIconGlobalPos();
    }
    return {};
}

void CollectRewardDialog::onFinished()
{
    if (!mTopBar) return onDelayFinished();
    mTopBar->runAction(act::moveBy(barOutSeconds, {0, mTopBar->getHeight()}));
    after(*this, barOutSeconds, [this] { onDelayFinished(); });
}

void CollectRewardDialog::onDelayFinished()
{
    // Paying comes first, so the callback finds the amount already credited. The removal comes
    // last, and a payOut from onExit then stops at mPaid.
    payOut();
    if (const Callback finish = std::exchange(mFinishCallback, nullptr)) finish(this);
    removeFromParent();
}

void CollectRewardDialog::payOut()
{
    // Custom and PassScore set the flag too, but nothing is credited or announced for them here.
    if (std::exchange(mPaid, true)) return;
    if (mRewardType == Gold) {
        if (mNeedSaveRewardResult) gameData().setGlodNum(mRewardCount, recordedReason(mRewardStr));
        notifyInt(notice::goldUp, mRewardCount);
    } else if (mRewardType == Diamond) {
        if (mNeedSaveRewardResult) gameData().setDiamondNum(mRewardCount, recordedReason(mRewardStr));
        notifyInt(notice::diamondUp, mRewardCount);
    }
}

void CollectRewardDialog::onExit()
{
    if (mNeedSaveRewardResult) payOut();
}

void flyIn(LOTTERY_REWARD_TYPE kind, int amount, const FlyIn& options)
{
    CollectRewardDialog* dialog = CollectRewardDialog::create(kind, amount, options.from);
    dialog->setRewardStr(options.reason);
    dialog->setNeedSaveRewardResult(options.credit);
    // The wrapper drops the node argument. When the dialog never starts running, the amount is
    // paid below but onLanded is not called.
    if (options.onLanded) dialog->setFinishCallback([onLanded = options.onLanded](Node*) { onLanded(); });
    addToScene(dialog, options.depth);
    // Between two scenes there is nowhere to fly.
    if (!dialog->isRunning()) dialog->payOut();
}

} // namespace kestrune
