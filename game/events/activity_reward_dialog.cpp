/*
 * Grants a reward and shows it in one go. `initView` has `claimReward` look up the bundle and mark
 * it where needed, credits the coins and diamonds, then builds the page, and the articles are
 * handed over while their pictures are being placed. `mReward` carries the bundle through to
 * closing, when the notices for the coin and diamond displays go out. `mNextPlace` is the shared
 * cursor of the layout: each picture is put there and moves it down, so the order of the calls is
 * the order on the screen.
 */
#include "game/events/activity_reward_dialog.h"

#include "game/daily/give_song_dialog.h"
#include "game/daily/reward_pieces.h"
#include "game/daily/task_dialog.h"
#include "game/events/pass_card_manager.h"
#include "game/events/springtime_manager.h"
#include "game/songs/skins.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_model.h"
#include "game/state/calendar.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/state/saturate.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

constexpr float contentDelay = 0.2f; // seconds

/// The reward of a source, marked as taken where the source keeps track. Nothing when it has no such row.
std::optional<RewardBundle> claimReward(std::string_view source, int index)
{
    // For these two sources the index is the amount itself: 300 from `passCardCoins` means 300
    // coins, and no table is consulted.
    if (source == rewardSource::passCardCoins) return RewardBundle{.rewardGold = index};
    if (source == rewardSource::passCardDiamonds) return RewardBundle{.rewardDiamond = index};
    if (source == rewardSource::eventProgress) {
        SpringtimeManager& event = *SpringtimeManager::getInstance();
        VAReward* row = event.getReward(index);
        if (!row) return std::nullopt;
        event.claimReward(*row);
        return row->bundle();
    }
    if (source == rewardSource::eventRank) {
        // Unlike a progress row, a rank row is not marked as taken here.
        const VARankReward* row = SpringtimeManager::getInstance()->getRankReward(index);
        return row ? std::optional(row->bundle()) : std::nullopt;
    }
    if (source == rewardSource::passCard) {
        const PCReward* row = PassCardManager::getInstance()->getPCRewardByIndex(index);
        if (!row) return std::nullopt;
        // This is what records the removal of ads; the bundle's `removeAd` merely makes the page
        // show a card for it.
        if (row->getRemoveAd() != 0) PassCardManager::getInstance()->setIsRewardRemoveAd(true);
        return row->bundle();
    }
    // Other sources, the daily challenge among them, get an empty bundle rather than nothing, so
    // the pop-up still opens.
    return RewardBundle{};
}

void growIn(Node& node, float delay, float peak = 1.2f, float scale = 1)
{
    // Starts invisible, overshoots to `peak` and settles at `scale`. With the defaults the size
    // goes 0, 1.2, 1 within 0.2 seconds after the delay.
    node.setScale(0);
    node.runAction(act::sequence({act::delay(delay), act::scaleTo(0.15f, peak), act::scaleTo(0.05f, scale)}));
}

/// Null for id 0 and for an id without an item.
const ProfileModel* giveProfileItem(ProfileModel* item, int id, const SavedFamily<bool>& ownedKeys)
{
    if (id == 0 || !item) return nullptr;
    // Both the model in memory and the saved flag are set, so the two agree on who owns the item.
    item->setIsUnlock(ProfileModel::owned);
    ownedKeys.write(id, true);
    return item;
}

} // namespace

std::string eventClaimKey(std::optional<std::string_view> activityTag, int index)
{
    // Part of a key under which claims are saved: with no activity, index 3 gives "25KidReward_3".
    // Another text or format would no longer find the flags already stored.
    constexpr std::string_view firstEventTag = "25KidReward";
    return fmt::format("{}_{}", activityTag.value_or(firstEventTag), index);
}

void ActivityRewardDialog::initView(std::string_view source, int index)
{
    const std::optional<RewardBundle> reward = claimReward(source, index);
    // Without a row nothing has been credited or drawn yet, so the layer simply goes away.
    if (!reward) return removeFromParent();
    mReward = *reward;
    mIsChallenge = source == rewardSource::dailyChallenge;

    Node* shade = place(*this, make<NineSlice>("rank/rewardbg1.png"),
                        {.at = windowCentre(), .name = "mBgLayer", .size = windowSize()});
    shade->setTouchListener({.ended = [this](const Touch&) { onCloseDialog(); }});
    // For `anySong` it is not yet known whether a song is left, so `giveSong` decides later
    // whether the amounts are credited.
    if (mReward.songId != RewardBundle::anySong) creditCurrencies();
    openUiAtc1();
    notify(notice::updateTaskDot);
}

void ActivityRewardDialog::onExit()
{
    notify(notice::updateRewardPos);
}

void ActivityRewardDialog::creditCurrencies() const
{
    if (mReward.rewardGold != 0) gameData().setGlodNum(mReward.rewardGold, "free");
    if (mReward.rewardDiamond != 0) gameData().setDiamondNum(mReward.rewardDiamond, "free");
}

void ActivityRewardDialog::openUiAtc1()
{
    playSound("sfx/turnTrableCaidai.mp3");
    Node& title = *place(*this, kvo_CreateSprite("rank/rewardtip.png"), {.at = perVec(*this, 0.5f, 0.75f)});
    growIn(title, 0);
    place(title, keyLabel("reward", 60),
          {.at = centre(title), .depth = 10, .colour = {145, 212, 226}, .maxWidth = 420});

    mNextPlace = perVec(*this, 0.5f, 0.55f);
    if (mIsChallenge) {
        Node& medal = *place(*this, kvo_CreateSprite(challengePrizePicture), {.at = mNextPlace});
        decorateChallengePrize(medal);
        growIn(medal, contentDelay);
    }
    addArticlesReward();
    addNumericalReward();

    // The foot sits at a quarter of the height, or lower when the content reaches that far. On a
    // layer 1920 high the cursor starts at 1056; after three entries it is at 456 and the foot
    // stays at 480, after four it is at 256 and the foot moves to 336. Hence it is placed after
    // all the rewards.
    const Vec2 foot{centre(*this).x, std::min(0.25f * getHeight(), mNextPlace.y + 80)};
    place(*this, kvo_CreateMySprite("rank/btn1.png", [this] { onCloseDialog(); }),
          {.at = foot, .name = "closeBtn", .opacity = 0});
    place(*this, keyLabel("tap_to_continue", 48),
          {.at = foot, .depth = 10, .colour = {211, 214, 255}, .opacity = 0, .maxWidth = 660})
        ->runAction(act::sequence({act::delay(0.4f), act::fadeIn(0.2f)}));
}

void ActivityRewardDialog::addArticlesReward()
{
    GameData& data = gameData();
    const RewardBundle& reward = mReward;
    if (giveProfileItem(data.getBannerModelById(reward.bannerId), reward.bannerId, key::bannerOwned))
        addArticle(data.getBannerIDIcon(reward.bannerId), "new_banner", 20);
    if (giveProfileItem(data.getPictureModelById(reward.pictureId), reward.pictureId, key::pictureOwned))
        addArticle(data.getPictureIDIcon(reward.pictureId), "new_picture", 20);
    if (reward.songId != 0) giveSong();
    if (reward.skinId != 0) giveSkin();
    if (giveProfileItem(data.getHeadBgModelById(reward.headBgId), reward.headBgId, key::headBgOwned))
        addArticle(data.getHeadBgIDIcon(reward.headBgId), "new_frame", 15);
    if (reward.removeAd == 0) return;
    Node& card = addArticle("passcard/removeAd.png", "remove_popup_ads", 15);
    place(card, keyLabel("remove_popup_ads", 19, {145, 0}),
          {.at = centre(card) + Vec2{65, 0}, .depth = 100, .colour = {121, 63, 0}});
}

Node& ActivityRewardDialog::addArticle(std::string_view picture, std::string_view caption, float captionGap)
{
    Node& article = *place(*this, kvo_CreateSprite(picture), {.at = mNextPlace});
    growIn(article, contentDelay);
    place(article, keyLabel(caption, 32),
          {.at = {centre(article).x, -captionGap}, .anchor = Anchor::TopCentre, .maxWidth = 660});
    mNextPlace.y -= 200;
    return article;
}

void ActivityRewardDialog::giveSong()
{
    if (mReward.songId == RewardBundle::anySong) {
        const SongRecordModel* song = lockedTaskSong();
        // No locked song is left, so the bundle's amounts are given instead. The pop-up stays open
        // and `addNumericalReward` then shows them.
        if (!song) return creditCurrencies();
        mReward.songId = song->getID();
        // The song replaces the amounts, which were never credited; clearing them keeps the strip
        // and the notices from announcing them.
        mReward.rewardGold = mReward.rewardDiamond = 0;
    }
    GiveSongDialog::open(mReward.songId, 999999);
    notifyInt(notice::recommendedSong, mReward.songId);
    // This way out bypasses `onCloseDialog`, and a row with a fixed song may have had coins
    // credited in `initView`.
    updateAddCoin();
    // Leaves by an action instead of a direct removal, because `openUiAtc1` still has nodes to add
    // to this layer after the call returns.
    runAction(act::removeSelf());
}

void ActivityRewardDialog::giveSkin()
{
    SkinRecordManager& skins = *SkinRecordManager::getInstance();
    // An unlock that reports failure adds no picture and sends no notice.
    if (!skins.unlockForGood(mReward.skinId)) return;
    notifyInt(notice::skinListUpdateLock, mReward.skinId);
    notify(notice::skinShowUpdate);
    addArticle(fmt::format("showSkin/changeImg/{}.png", skins.getRecord(mReward.skinId)->getImgId()), "new_skin", 15);
}

void ActivityRewardDialog::addNumericalReward()
{
    if (mReward.rewardGold <= 0 && mReward.rewardDiamond <= 0) return;
    // The strip hands each part its own final scale, so the overshoot is relative: a part of 0.8
    // peaks at 0.9.
    const auto grow = [](Node& part, float scale) { growIn(part, contentDelay, scale + 0.1f, scale); };
    place(*this, amountStrip(mReward.rewardGold, mReward.rewardDiamond, grow), {.at = mNextPlace, .opacity = 0});
    mNextPlace.y -= 200;
}

void ActivityRewardDialog::onCloseDialog()
{
    playSound(sfx::button);
    if (mIsChallenge) {
        // One hour from now by the device's clock; the sum stops at the limit instead of
        // overflowing.
        gameData().setDailyChallengeRewardTime(saturatingAdd(deviceTime(), secondsPerHour));
        gameData().setIsGetDailyChallengeRewardTime(true);
        notify(notice::dailyChallengeRewardTaken);
    } else {
        updateAddCoin();
    }
    // Comes last, as the layer may not outlive its removal.
    removeFromParent();
}

void ActivityRewardDialog::updateAddCoin() const
{
    if (mReward.rewardGold > 0) notify(notice::addCoinState);
    if (mReward.rewardDiamond > 0) notify(notice::addDiamondState);
}

} // namespace kestrune
