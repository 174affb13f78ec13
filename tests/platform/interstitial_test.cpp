/*
 * Checks when full-screen ads appear and that the game goes on afterwards. Pacing values come from
 * a JSON reply that configure serves over a loopback server; bringsAd then asks for an ad, closes
 * it if one came and reports whether it did. Tests that span launches share one Installation,
 * whose saved counts carry over from launch to launch. The remaining tests run on a single screen
 * and cover silent hosts, nested requests, banners and timers.
 */
#include "game/platform/ad_data.h"
#include "game/platform/full_ads_handler.h"
#include "tests/platform/platform_fixture.h"
#include "tests/support/loopback_server.h"

namespace kestrune {
namespace {

constexpr int songEnd = 0;
constexpr int revive = 3;

void configure(Driver& game, const std::string& values)
{
    // The server lives only as long as this function, so the reply has to be fetched within the
    // wait below. A failed ASSERT here leaves only this helper, and the calling test carries on.
    LoopbackServer server;
    server.serve("/ads.json", R"({"ServerConfiguration": {)" + values + "}}");
    game.set("ads=all");
    game.set("content_url=" + server.url());
    game.host().offer(hostClass::toolkit, "getCDNParamList", [] { return StringList{"X-App: kestrune"}; });
    AdData::getInstance()->onServerConfiguration("ads.json");
    game.wait(0.1);
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_THAT(server.received()[0].headers, Contains("X-App: kestrune"));
}

/// Closes the ad if one came. The game must go on exactly once either way.
bool bringsAd(Driver& game, int type)
{
    int wentOn = 0;
    gameData().showFullAd(type, [&] { ++wentOn; });
    const bool shown = game.find("hostInterstitial");
    // Without an ad the callback has to run inside showFullAd itself; with one it must be held
    // back until the ad is closed.
    EXPECT_EQ(wentOn, shown ? 0 : 1);
    if (shown) game.tap("hostInterstitialCancel");
    game.wait(0.3);
    EXPECT_EQ(wentOn, 1);
    return shown;
}

TEST(AdConfig, TakesOnlyStringsFromAReplyOfTheRightShape)
{
    // The first case gives each field a different number, so that swapped fields would show. Text
    // is read up to its numeric part, 7.5s as 7.5, and text without a usable number gives 0. A
    // value that is not a string, or a reply of the wrong shape, leaves the defaults.
    const std::pair<const char*, AdConfig> cases[] = {
        {R"({"ServerConfiguration": {"mServerAdTime": "7.5s", "mServerPlayCount": "2", "mServerMainTab": "1",
             "mServerMainTabLimit": "3", "mServerNuPlayCount": "4", "mShowFacebookSync": "5", "mReadyStartCount": "6"}})",
         {7.5f, 2, 1, 3, 4, 5, 6}},
        {R"({"ServerConfiguration": {"mServerAdTime": "nan", "mServerPlayCount": "x"}})",
         {.interval = 0, .playCount = 0}},
        {R"({"ServerConfiguration": {"mServerAdTime": 30, "mServerPlayCount": null}})", {}},
        {R"({"ServerConfiguration": ["mServerAdTime"]})", {}},
        {R"({"ServerConfiguration": 1})", {}},
        {"[]", {}},
        {"<html>", {}},
        {"", {}}};
    for (const auto& [reply, config] : cases)
        EXPECT_EQ(withServerValues({}, reply), config) << reply;
}

TEST(Pacing, TheFirstLaunchCountsSongsAndLaterOnesAlsoWaitForTheInterval)
{
    Installation app;
    app.options.emptyScene = true;
    const std::string values = R"("mServerAdTime": "30", "mServerPlayCount": "2", "mServerNuPlayCount": "2")";
    app.launch([&](Driver& game) {
        configure(game, values);
        // On the first launch the second song end reaches the count of 2, and the third brings an
        // ad again less than a second later, so the 30 s interval does not apply yet.
        for (const bool due : {false, true, true})
            EXPECT_EQ(bringsAd(game, songEnd), due);
    });
    app.launch([&](Driver& game) {
        configure(game, values);
        // Each entry is seconds to wait, ad type and whether an ad is due. Step 4 has waited long
        // enough but is only the first song end since the ad in step 2. Step 8 is the second since
        // the ad in step 5, and 32 s have passed.
        const std::tuple<double, int, bool> steps[] = {
            {0, songEnd, false}, {25, songEnd, false}, {6, songEnd, true}, // too few, too soon, due
            {32, revive, false}, {0, songEnd, false},  {0, revive, true},  // the first revive never shows one
            {0, songEnd, false}, {32, revive, false},  {0, songEnd, true}};
        int step = 0;
        for (const auto& [seconds, type, due] : steps) {
            game.wait(seconds);
            EXPECT_EQ(bringsAd(game, type), due) << "step " << step++;
        }
        // Two ads from the first launch plus steps 2, 5 and 8 of this one: the total survives a
        // restart.
        EXPECT_EQ(gameData().getAllFullAD(), 5);
        EXPECT_THAT(hostCalls(game), IsSupersetOf({"doShowFullAd(gameover;game_over;0)", "doShowFullAd(Revive;0)"}));

        // A play count of 0 brings no ad at a song end, even after the longer wait.
        configure(game, R"("mServerPlayCount": "0")");
        game.wait(32);
        EXPECT_FALSE(bringsAd(game, songEnd));
    });
}

TEST(Pacing, TheTabLimitHoldsUntilALaunchOnAnotherDay)
{
    Installation app;
    app.options.emptyScene = true;
    // The first launch uses up the limit of 2 in four taps, a second one on the same day gets
    // none, and a day later the limit is fresh. The 3 s between taps exceed the 1 s interval, so
    // only the limit can hold an ad back.
    for (const auto& [daysLater, expected] : {std::pair{0, 2}, {0, 0}, {1, 2}}) {
        app.options.now += daysLater * 24 * 3600;
        app.launch([expected = expected](Driver& game) {
            configure(game, R"("mServerAdTime": "1", "mServerMainTab": "1", "mServerMainTabLimit": "2")");
            for (int tap = 0; tap < 4; ++tap) {
                game.wait(3);
                gameData().showTabFullAd();
            }
            EXPECT_THAT(hostCalls(game), Contains("doShowFullAd(ClickTab)").Times(expected));
        });
    }
}

using Interstitial = OnAScreen;

TEST_F(Interstitial, WithoutOneOrForAVipTheGameGoesOnAtOnce)
{
    EXPECT_FALSE(bringsAd(game, songEnd));
    gameData().showInterstitialAd({}, "ClickTab");
    EXPECT_THAT(hostCalls(game), Contains("requestFullAds()").Times(2));

    game.set("ads=all");
    gameData().showFullAd(1, [] { ADD_FAILURE() << "an unknown type never answers"; });
    gameData().setIsVip(true);
    EXPECT_FALSE(bringsAd(game, songEnd));
    gameData().showInterstitialAd({}, "ClickTab");
}

TEST_F(Interstitial, ASilentServiceBlocksTheGameForFiveSecondsOnly)
{
    game.set("ads=all");
    game.host().ignore<std::string>(hostClass::ads, "doShowFullAd");
    int wentOn = 0;
    gameData().showInterstitialAd([&] { ++wentOn; }, "p");
    // The overlay blocks taps while the host is silent. The callback is still waiting at 4.7 s and
    // has run by 5.4 s; the late close that follows must not run it again.
    EXPECT_FALSE(screenTakesTaps());
    game.wait(4.7);
    EXPECT_EQ(wentOn, 0);
    game.wait(0.7);
    EXPECT_EQ(wentOn, 1);
    native::ads::onInterstitialClosed();
    game.wait(1);
    EXPECT_EQ(wentOn, 1);
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(Interstitial, ItsCallbackMayShowTheNext)
{
    game.set("ads=all");
    bool wentOn = false;
    // The second request is made from inside the first one's callback, so finishing the first must
    // not discard the callback just registered.
    FullAdsHandler::getInstance()->showFull([&] { gameData().showInterstitialAd([&] { wentOn = true; }, "second"); },
                                            true, "first");
    game.wait(3);
    EXPECT_TRUE(wentOn);
    EXPECT_THAT(hostCalls(game), IsSupersetOf({"trackEvent(Ad_Inter_Show_Fail)", "doShowFullAd(second)"}));
}

using AdRules = OnAScreen;

TEST_F(AdRules, TheBannerStaysAwayOnceTheStoreReportsAdsRemoved)
{
    game.set("ads=all");
    EXPECT_TRUE(gameData().setBannerAdsVisible(true, "shop"));
    EXPECT_TRUE(game.find("hostBanner"));
    gameData().setBannerAdsVisible(false, "shop");

    game.host().offer(hostClass::billing, "isProductPurchased",
                      [](const std::string& id) { return id == "remove_ads"; });
    // Passing false does not pick up the purchase that the store would report; passing true does,
    // and the result is saved.
    EXPECT_FALSE(gameData().getIsIAPRemovedAds(false));
    EXPECT_TRUE(gameData().getIsIAPRemovedAds(true));
    EXPECT_FALSE(gameData().setBannerAdsVisible(true, "shop"));
    EXPECT_FALSE(game.find("hostBanner"));
    EXPECT_TRUE(store().getBool("iap_rads"));
}

TEST_F(AdRules, TimersReportTheFirstLoadOnceAndSavePlayTime)
{
    game.set("ads=none");
    gameData().openGameADSche();
    gameData().openGameADSche();
    game.wait(62.5);
    // The second openGameADSche must not add another timer: 62.5 s count as 62, not 124. Saving
    // happens less often than counting, so the store still holds 60.
    EXPECT_EQ(gameData().getGameScheNum(), 62);
    EXPECT_EQ(store().getInt("mGameScheNum"), 60);
    game.set("ads=rewarded");
    game.wait(6);
    EXPECT_THAT(hostCalls(game), Contains("trackEvent(adi_request_success2)").Times(1));
}

} // namespace
} // namespace kestrune
