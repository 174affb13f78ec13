/*
 * Runs the countdown on the revive offer and turns taps, video results and VIP notices into one
 * outcome. initView builds the key before it starts the clock, because update writes to the ring
 * and the number. Opening the VIP offer or a video stops the clock; a dismissed offer restarts it
 * in full, an unrewarded video resumes it. The ways out meet in end, which runs the chosen
 * callback and removes the dialog.
 */
#include "game/result/game_relive_dialog_new.h"

#include "engine/graphics/progress_timer.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/platform/function_library.h"
#include "game/platform/watch_video.h"
#include "game/shop/vip_purchase_dialog.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/notices.h"
#include "game/state/saturate.h"

#include <cmath>
#include <fmt/format.h>

namespace kestrune {
namespace {

struct KeyLook {
    const char* key;
    const char* caption;
    Colour captionColour;
    const char* icon;
    // showNumber appends the number and ".png" to this, so a look needs a picture for 1, 2 and 3.
    const char* numberPrefix;
};

constexpr KeyLook videoLook{
    "relive/new/key_blue.png", "revive_continue", {58, 79, 141}, "relive/new/video_icon.png", "relive/new/blue_time_"};
constexpr KeyLook vipLook{
    "relive/new/key_vip.png", "FREE", {254, 234, 204}, "relive/new/key_icon.png", "relive/new/vip_time_"};
constexpr float videoPollSeconds = 0.1f;

const KeyLook& keyLook()
{
    // Asked anew on each call, so the numbers follow the VIP state of the moment.
    return gameData().getIsVip() ? vipLook : videoLook;
}

int roundedUp(float seconds)
{
    // The number shown covers the second in progress: 2.98 gives 3 and 0.4 gives 1.
    return static_cast<int>(std::ceil(seconds));
}

} // namespace

void GameReliveDialogNew::setConfirmCallback(Callback callback)
{
    if (callback) mConfirmCallback = std::move(callback);
}

void GameReliveDialogNew::setDismissCallback(Callback callback)
{
    if (callback) mDismissCallback = std::move(callback);
}

void GameReliveDialogNew::setContinueCallback(Callback callback)
{
    if (callback) mContinueCallback = std::move(callback);
}

void GameReliveDialogNew::initView()
{
    addModalMask(*this, 200);
    addKey();
    const FunctionLibrary* toolkit = FunctionLibrary::getInstance();
    // The entry is left out for players who are VIP already and where purchases or VIP are banned.
    if (!gameData().getIsVip() && !toolkit->banIAP() && !toolkit->banVip()) addVipEntry();
    mSubscriptions.on(notice::vipConfirmed, [this] { end(mConfirmCallback); });
    mSubscriptions.on(notice::vipDismissed, [this] { onVipDismissed(); });
    startCountingDown();
}

void GameReliveDialogNew::addKey()
{
    const KeyLook& look = keyLook();
    const Size size{windowSize().width / 4 + 10, windowSize().height / 4};
    MySprite* key = kvo_CreateMySprite(
        look.key, [this] { onKeyTapped(); }, EClickEffect::None);
    key->setTouchAreaSize(size);
    place(*this, key, {.at = windowSize().at(0.375f, 0.35f), .depth = 1, .size = size});

    mRing = place(*key, make<ProgressTimer>("relive/new/line_f.png"), {.at = size.centre(), .depth = 3, .size = size});
    mRing->setReversed(true);
    mRing->setPercentage(100);
    mNumber = place(*key, make<Sprite>(), {.at = size.centre() + Vec2{0, -80}});
    showNumber(roundedUp(totalSeconds));
    place(*key, keyLabel(look.caption, 34),
          {.at = size.centre(), .depth = 2, .colour = look.captionColour, .maxWidth = 0.76f * size.width});
    place(*key, kvo_CreateSprite(look.icon), {.at = size.centre() + Vec2{0, 80}, .depth = 1});
}

void GameReliveDialogNew::addVipEntry()
{
    // The purchase dialog's callbacks capture nothing and just post notices. This dialog hears
    // them through mSubscriptions, so the purchase dialog holds no pointer to it.
    const auto openVipOffer = [this] {
        playSound(sfx::button);
        VipPurchaseDialog* offer = VipPurchaseDialog::create();
        offer->setSettingLayer(true);
        offer->setDismissCallback([](Object*) { notify(notice::vipDismissed); });
        offer->setConfirmCallback([](Object*) { notify(notice::vipConfirmed); });
        addToScene(offer, 999, "mVipPurchaseDialog");
        stopCountingDown();
    };
    place(*this, kvo_CreateMySprite("relive/new/vip_icon.png", openVipOffer, EClickEffect::None),
          {.at = windowSize().at(0.875f, 0.6f), .depth = 99})
        ->runAction(act::loop({act::scaleTo(0.7f, 1.15f), act::scaleTo(0.7f, 1)}));
}

void GameReliveDialogNew::showNumber(int seconds)
{
    mNumber->setPicture(fmt::format("{}{}.png", keyLook().numberPrefix, seconds));
}

void GameReliveDialogNew::stopCountingDown()
{
    // mCounting keeps schedule and unschedule in pairs, so stopping twice is harmless.
    if (std::exchange(mCounting, false)) unscheduleUpdate();
}

void GameReliveDialogNew::startCountingDown()
{
    // The video check comes first so that a refused start leaves mCounting false and a later start
    // still works.
    if (!mAwaitingVideo && !std::exchange(mCounting, true)) scheduleUpdate();
}

void GameReliveDialogNew::update(float seconds)
{
    mLeftTime -= seconds;
    mUntilNextNumber -= seconds;
    // Falls from 100 to 0 with the time left: 1.5 of 3 seconds gives 50.
    mRing->setPercentage(mLeftTime * 100 / totalSeconds);
    if (mLeftTime <= 0) {
        // Rounding up zero or less would not give 1, so the last number is set by hand.
        showNumber(1);
        playSound("sfx/countdown_end.mp3");
        end(mDismissCallback);
    } else if (mUntilNextNumber <= 0) {
        showNumber(roundedUp(mLeftTime));
        playSound("sfx/countdown.mp3");
        // Set to a whole second rather than added to, so a late frame pushes the following numbers
        // back a little instead of shortening the next one.
        mUntilNextNumber = 1;
    }
}

void GameReliveDialogNew::onKeyTapped()
{
    const GameData& data = gameData();
    if (data.getIsVip()) return revive();

    const int songId = playedSongId();
    const auto onOutcome = [this](VideoOutcome outcome) { onVideoEnded(outcome == VideoOutcome::Rewarded); };
    // The song id is tested first, so no video is asked for without a valid song. When watchVideo
    // returns false the countdown simply goes on.
    if (songId <= 0 ||
        !watchVideo(*this, "game_relive", "game;game_relive;" + std::to_string(songId), onOutcome, videoPollSeconds))
        return;
    stopCountingDown();
    mAwaitingVideo = true;
    // The values must stay in the order of the names in the string above them, since both are
    // plain lists split by semicolons.
    FirebaseAnalyticsService::getInstance()->trackMultiEvent(
        "Relive_Click", "song_id;star;relive_countdown;relive_times",
        fmt::format("{};{};{};{}", songId, data.getGetStarCount(), roundedUp(mLeftTime), data.getCurReliveCount()));
}

void GameReliveDialogNew::onVideoEnded(bool rewarded)
{
    // Cleared first, because startCountingDown refuses to start while it is set.
    mAwaitingVideo = false;
    if (!rewarded) return startCountingDown();
    revive();
    // revive has already taken the dialog off its parent, so this line uses game data and no
    // member.
    gameData().setShowVideoNum(saturatingAdd(gameData().getShowVideoNum(), 1));
}

void GameReliveDialogNew::onVipDismissed()
{
    // Coming back from the VIP offer gives the full three seconds again, unlike an unrewarded
    // video.
    mLeftTime = totalSeconds;
    showNumber(roundedUp(totalSeconds));
    startCountingDown();
}

void GameReliveDialogNew::revive()
{
    // Set before end, so the confirm callback already sees the sign.
    if (!gameData().getFirstGameUnShare()) gameData().setShareSign(true);
    end(mConfirmCallback);
}

// The isRunning test makes a second call do nothing once the dialog is off the scene. The callback
// comes in as a copy, so it does not depend on the member while it runs, and it runs before the
// removal, so it receives a dialog that still has its parent.
void GameReliveDialogNew::end(Callback outcome)
{
    if (!isRunning()) return;
    stopCountingDown();
    if (outcome) outcome(this);
    removeFromParent();
}

} // namespace kestrune
