/*
 * Checks the phone's saved money, milestones and purchases, and the mark that says the cloud copy
 * is out of date. Every fixture is an alias of Phone, which plays the host: a test sets its
 * answers and clock, launches the game, and reads the recorded host calls with takeCalls(). Those
 * calls are handed over once, so a later takeCalls() shows only what came since. earlierLaunch()
 * runs a whole launch before the one under test, so what is seen afterwards came from the store.
 */
#include "game/platform/iap_platform_delegate.h"
#include "game/songs/song_record_manager.h"
#include "game/state/notices.h"
#include "tests/state/phone.h"

#include <climits>

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CloudMark = Phone;
using Currency = Phone;
using Purchases = Phone;

TEST_F(CloudMark, IsRaisedOnlyByAChangeOfAKeyThatTheCloudCopyCarries)
{
    GameData& data = launch();
    // The first two names match by their beginning, the other carried ones only as a whole and in
    // exact case: mUserNames and mBannerId are not carried.
    const std::pair<const char*, bool> cases[] = {
        {"song_record_7", true}, {"old_scene_record_1", true}, {"key_note_num_week", true}, {"key_gold_Diamond", true},
        {"mUserName", true},     {"mBannerID", true},          {"mUserNames", false},       {"mBannerId", false},
        {"mNoteRank", false},    {"key_gold_Star", false}};
    for (const auto& [name, carried] : cases) {
        data.setHasDataChanged(false);
        data.setIntegerForKey(name, 1, false);
        // Writing the same 1 again is no change, even with upload on; only the 2 below can raise
        // the mark.
        data.setIntegerForKey(name, 1, true);
        EXPECT_FALSE(data.getHasDataChanged()) << name;
        data.setIntegerForKey(name, 2, true);
        EXPECT_EQ(data.getHasDataChanged(), carried) << name;
    }
    for (const bool upload : {false, true}) {
        // Both rounds change the value, to true and then to false, so the upload flag alone
        // decides. The mark is still down here because the last case above is not carried.
        data.setBoolForKey("key_sdk_login_got_reward", !upload, upload);
        EXPECT_EQ(data.getHasDataChanged(), upload);
    }
}

TEST_F(Currency, AChangeIsReportedTotalledAndMarkedButATakeOverIsNot)
{
    GameData& data = launch();
    // A take-over sets the balance without an event, a total or a mark, so the 30 is missing from
    // the coins earned below. Spending 50 then brings the balance to -20; it is not held at zero.
    data.updateGlodNum(30, false);
    EXPECT_FALSE(data.getHasDataChanged());
    data.setGlodNum(-50, "song_unlock");
    EXPECT_TRUE(data.getHasDataChanged());
    data.setDiamondNum(4, "ad");

    EXPECT_EQ(data.getGlodNum(), -20);
    EXPECT_THAT(takeCalls("trackMultiEvent"),
                ElementsAre("Coin method;value song_unlock;-50", "Diamond method;value ad;4"));
    EXPECT_EQ(store().getInt("save_game_AllUseCoin"), 50);
    EXPECT_EQ(store().getInt("save_game_AllGetCoin"), 0);
    EXPECT_EQ(store().getInt("save_game_AllGetDiamond"), 4);
}

TEST_F(Currency, BalancesAndTotalsStopAtTheEndsOfTheirRange)
{
    earlierLaunch([](GameData& data) {
        // The second round pushes values that are already at their limit, which would wrap round
        // without a clamp. INT_MIN has no positive counterpart in an int, so the diamonds spent
        // must stop at INT_MAX too.
        for (int time = 0; time < 2; ++time) {
            data.setGlodNum(INT_MAX, "debug");
            data.setDiamondNum(INT_MIN, "debug");
        }
    });
    GameData& data = launch();
    EXPECT_EQ(data.getGlodNum(), INT_MAX);
    EXPECT_EQ(data.getDiamondNum(), INT_MIN);
    EXPECT_EQ(store().getInt("save_game_AllGetCoin"), INT_MAX);
    EXPECT_EQ(store().getInt("save_game_AllUseDiamond"), INT_MAX);
}

TEST_F(Currency, MilestonesHaveASecondEventOnTheFirstDay)
{
    GameData& data = launch();
    data.setAllRelive(4);
    data.setAllRelive(6);
    data.setAllUnlockAD(2);
    // A negative count neither takes the total below 0 nor sends an event.
    data.setAllPlay(-3);
    EXPECT_EQ(data.getAllPlay(), 0);
    EXPECT_THAT(takeCalls("trackEvent"), ElementsAre("revive_day1_6", "revive_sum_4", "unlocksong_sum_2"));
    // From day 13 on only the sum events are sent, with no day1 event beside them.
    data.setCurDay(13);
    data.setAllPlay(17);
    data.setAllPass(9);
    EXPECT_THAT(takeCalls("trackEvent"), ElementsAre("levelstart_sum_17", "complete_sum_9"));
}

TEST_F(Purchases, TheVipWeekLastsThroughItsFinalSecond)
{
    earlierLaunch([](GameData& data) {
        data.setCardRandom(3);
        data.successSub();
        // The subscription draws a new card value, which must differ from the 3 set before it.
        EXPECT_NE(data.getCardRandom(), 3);
    });
    // Exactly seven days after the purchase the player is still a VIP; one second more ends it,
    // and the store's setup does not bring it back.
    now += 7 * day;
    earlierLaunch([this](GameData& data) {
        EXPECT_TRUE(data.getIsVip());
        EXPECT_THAT(takeCalls("setIsScreenOutAds"), ElementsAre("true"));
        EXPECT_THAT(takeCalls("start"), IsEmpty());
    });
    now += 1;
    EXPECT_FALSE(launch().getIsVip());
    IAPPlatformDelegate::getInstance()->onIAPSetupCompleted(true);
    EXPECT_FALSE(gameData().getIsVip());
    EXPECT_THAT(takeCalls("setIsScreenOutAds"), IsEmpty());
}

TEST_F(Purchases, TheStoreRestoresVipOnceItIsSetUp)
{
    answers["isProductPurchased kestrune_vip_7d"] = true;
    GameData& data = launch();
    EXPECT_FALSE(data.getIsVip());
    IAPPlatformDelegate::getInstance()->onIAPSetupCompleted(false);
    EXPECT_TRUE(data.getIsVip());
    EXPECT_THAT(takeCalls("setIsScreenOutAds"), ElementsAre("true"));
    // What the store restores is not saved under mVip7D, so that key stays free for a week bought
    // in this game.
    EXPECT_FALSE(store().contains("mVip7D"));
}

TEST_F(Purchases, ALateAnswerOfTheStoreDoesNotTakeAwayAWeekJustBought)
{
    // The store has no purchase to report here, and its answer arrives after successSub(); it must
    // not overrule the local purchase.
    launch().successSub();
    IAPPlatformDelegate::getInstance()->onIAPSetupCompleted(true);
    EXPECT_TRUE(gameData().getIsVip());
}

TEST_F(Purchases, APackUnlocksTheSongsWithExactlyItsTagsForGood)
{
    earlierLaunch([this](GameData& data) {
        const auto& posts = observe(notice::songPackBought);
        data.successSongPack();
        data.successQuarterSongPack();
        // Two packs are bought but only one notice is posted.
        EXPECT_EQ(posts.size(), 1);
    });
    EXPECT_TRUE(launch().getSongPackState());
    for (const auto& [id, owned] : {std::pair{1249, true}, {1390, true}, {1250, false}, {1004, false}}) {
        const SongRecordModel* record = SongRecordManager::getInstance()->getRecord(id);
        EXPECT_EQ(record->getIsUnLock(), owned) << id;
        // An unlock type of 0 goes with owning the song for good, so both values must agree for
        // each id after the relaunch.
        EXPECT_EQ(record->getIsUnLockType() == 0, owned) << id;
    }
}

} // namespace
} // namespace kestrune
