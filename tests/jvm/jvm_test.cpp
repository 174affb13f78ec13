/*
 * Starts a JVM inside the test process, loads the game's library into it and runs tables of calls
 * in both directions. A CallOut row runs game code and compares what Java heard with what the game
 * got back; a CallIn row has Java call a native and compares what reached the game once the main
 * queue has run. Both sides keep a log, the string seen here and the one that takeHeard hands over
 * from Java, and check empties both before the call it measures. The rows share the game's
 * singletons, so several rely on rows before them.
 */
#include "engine/core/application.h"
#include "engine/core/main_queue.h"
#include "engine/core/notifications.h"
#include "game/backend/ruskaven_client_library.h"
#include "game/platform/device_library.h"
#include "game/platform/download_report.h"
#include "game/platform/event_analytics.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/platform/iap_platform_delegate.h"
#include "game/platform/login_delegate.h"
#include "game/platform/mobile_ads_library.h"
#include "game/platform/natives.h"
#include "game/platform/remote_config_library.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <regex>
#include <thread>

// The JVM handles its own segmentation faults.
extern "C" const char* __asan_default_options()
{
    // AddressSanitizer reads this string when it starts. Without it, the sanitizer would take the
    // signal for itself and report the JVM's ordinary faults as crashes.
    return "handle_segv=0";
}

// A bridge joins this test with a stand-in class in java/ and a row below for each of its methods and natives.
namespace kestrune {
namespace {

// The tables reach the Java side through this class: takeHeard gives the calls recorded since it
// was last asked, and callNative calls a native described by a text.
const HostClass probe("probe/Probe");

/// What the game's callbacks and observers saw.
std::string seen;

// Appends the values from left to right with a space between them, so see("tempo", 97.5) on an
// empty log gives "tempo 97.5". An empty value after others still gets its space, which is why one
// row expects two spaces in "bought  false true".
template <typename... Values>
void see(const Values&... values)
{
    ((seen += fmt::format("{}{}", seen.empty() ? "" : " ", values)), ...);
}

// Makes a callback that logs the word and then its arguments. It is generic, so one helper fits
// callbacks of different signatures, including those without arguments.
auto seeing(const char* word)
{
    return [word](const auto&... values) { see(word, values...); };
}

// Like seeing, for replies that may hold no text; such a reply is logged as null and so differs
// from an empty one.
auto seeingText(const char* word)
{
    return [word](const ReplyText& text) { see(word, text.value_or("null")); };
}

/// The document is long, and tested elsewhere.
void seeDocument()
{
    // Only the opening is compared. A text that begins otherwise is left as it is, so the row
    // fails and prints it.
    if (seen.starts_with("{\"accounts\":")) seen = "document";
}

/// The methods that the game called on after the native, without their arguments.
void seeHeardMethods()
{
    // Taking the log also empties it, so a row can use this once, after the queue has run.
    const auto heard = probe.ask<std::string>("takeHeard");
    // A name counts at the start of the log or after a space, and only right before a parenthesis.
    // From "trackSingleEvent(a, b) login()" this takes trackSingleEvent and login and passes over
    // the arguments.
    const std::regex method(R"((?:^| )(\w+)\()");
    for (auto match = std::sregex_iterator(heard.begin(), heard.end(), method); match != std::sregex_iterator();
         ++match)
        see((*match)[1].str());
}

// One call from the game to Java. The log of the Java side must equal javaHears as a whole, order
// included; null leaves it unchecked, while an empty text demands that Java heard nothing.
struct CallOut {
    std::function<void()> act;
    const char* javaHears;
    const char* gameSees = "";
};

// One call from Java to the game. What before logs is thrown away, so it can set up state or
// register callbacks freely; what after logs is added to the text compared with gameSees. An empty
// gameSees still checks that the native links and that nothing observed was set off.
struct CallIn {
    const char* native; ///< as Probe.callNative takes it
    const char* gameSees;
    std::function<void()> before = {};
    std::function<void()> after = {};
};

// Showing a full or a rewarded ad first forbids the app-open ads, so Java hears two calls, and in
// that order.
std::vector<CallOut> adsCallsOut()
{
    // The rows are run after this function has returned, so they copy the pointer; a reference to
    // this local would dangle.
    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    return {
        {[=] { ads->initializeMobileAdsUIThread(); }, "initializeMobileAdsUIThread()"},
        {[=] { see(ads->isPrivacySettingsEnabled()); }, "isPrivacySettingsEnabled()", "true"},
        {[=] { ads->showPrivacyOptions(); }, "showPrivacyOptions()"},
        {[=] { ads->requestBannerAds(); }, "requestBannerAds()"},
        {[=] { ads->setBannerVisible(true); }, "setBannerVisible(true)"},
        {[=] { see(ads->isBannerAdLoaded()); }, "isBannerAdLoaded()", "true"},
        {[=] { ads->requestFullAds(); }, "requestFullAds()"},
        {[=] { see(ads->isFullAdLoaded(), ads->isFullAdShow()); }, nullptr, "true true"},
        {[=] { ads->doShowFullAd("tab"); }, "setIsShowAppOpenAds(false) doShowFullAd(tab)"},
        {[=] { ads->requestRewardedAds(); }, "requestRewardedAds()"},
        {[=] { see(ads->isRewardedAdLoaded(), ads->isRewardedAdShow()); }, nullptr, "true true"},
        {[=] { ads->showRewardedAd("coin", "a;b"); }, "setIsShowAppOpenAds(false) showRewardedAd(coin, a;b)"},
        {[=] { ads->restoreAppOpenAds(); }, "getIsScreenOutAds()"}, // all ads are off, so it stays forbidden
        {[=] { ads->setIsScreenOutAds(true); }, "setIsScreenOutAds(true)"},
        {[=] { ads->setIsFirstOpenGame(false); }, "setIsFirstOpenGame(false)"},
        {[=] { see(ads->showSplashAd()); }, "showSplashAd()", "true"},
    };
}

// The callbacks are left empty because these rows look at the way out only; billingCallsIn covers
// the answers. The price holds a euro sign, so the text must come back from Java with its
// characters outside ASCII intact.
std::vector<CallOut> billingCallsOut()
{
    IAPPlatformDelegate* billing = IAPPlatformDelegate::getInstance();
    return {
        {[=] { billing->start({}, true); }, "setIsHandleIAP(true) start()"},
        {[=] { see(billing->isProductPurchased("p")); }, "isProductPurchased(p)", "true"},
        {[=] { see(billing->getPrice("p")); }, "getPrice(p)", "0,99 €"},
        {[=] { see(billing->getPriceValue("p")); }, "getPriceValue(p)", "990000"},
        {[=] { billing->purchaseProduct("p", {}, true); },
         "getIsBuying() setIsHandleIAP(true) purchaseProduct(p, true)"},
    };
}

// Java writes characters outside ASCII as code points in angle brackets, so "Zoë 🎹" is heard as
// Zo<EB> <1F3B9>. The byte FF is not valid UTF-8 and must arrive as FFFD, the replacement
// character, instead of breaking the call.
std::vector<CallOut> toolkitCallsOut()
{
    FunctionLibrary* kit = FunctionLibrary::getInstance();
    DeviceLibrary* device = DeviceLibrary::getInstance();
    // The CDN list is asked for on a thread of its own, which the JVM does not know yet, so the
    // bridge has to attach it before it can call Java. The thread is joined within the row, before
    // seen is read. The total memory of 5000000000 does not fit in 32 bits and so shows that the
    // number crosses unshortened.
    return {
        {[=] { see(kit->getVersionName(), kit->getRecipeStr(), kit->getChannel()); }, nullptr, "4.2 a/b/ac GP"},
        {[=] { see(kit->getCurrentCountry(), kit->getCountryCodeByIpWho()); }, nullptr, "DE US"},
        {[=] { see(kit->getCurTimeZone(), kit->getCurTimeZoneId()); }, nullptr, "-3 Asia/Tokyo"},
        {[=] { see(kit->getBuildModel()); }, "getBuildModel()", "Piano 🎹"},
        {[=] { see(kit->isNetworkConnected(), kit->useRemoteSongList(), kit->banIAP()); }, nullptr, "true true true"},
        {[=] { see(kit->isDebugMode(), kit->getActivityCoinMut()); }, nullptr, "true 5"},
        {[=] { kit->doRate(); }, "doRateInApp()"},
        {[=] { kit->doSendEmail(2, "hello"); }, "doSendEmail(2, hello)"},
        {[=] { kit->doAlert("Zoë 🎹"); }, "alert(Zo<EB> <1F3B9>)"},
        {[=] { kit->doAlert("a\xff"); }, "alert(a<FFFD>)"},
        {[=] { kit->openWebUrl("u"); }, "openWebUrl(u)"},
        {[=] { kit->doShake(25); }, "doShake(25)"},
        {[=] { kit->setAndroidMassageTime(60); }, "addNoticfy(60)"},
        {[=] { see(kit->doCopyPictureToPhoto("a", "b", false)); }, "copyToPhoto(a, b, false)", "true"},
        {[=] { kit->getLocalMusics(); }, "getLocalMusics()"},
        {[=] {
             // The tempo comes back by way of the main queue, which check does not run for calls
             // out, so the row runs it itself.
             kit->loadMusic("a.mp3", 7, seeing("tempo"));
             runMainQueue();
         },
         "doLoad(a.mp3, 7)", "tempo 97.5"},
        {[=] { kit->deleteUserDefault(); }, "deleteUserDefault()"},
        {[=] { std::thread([=] { see(kit->getCDNParamList().at(1)); }).join(); }, "getCDNParamList()", "B: 2"},
        {[=] { see(device->getCurrentLanguage()); }, nullptr, "de"},
        {[=] { see(*device->getTotalMemory(), *device->getMemoryFree()); }, nullptr, "5000000000 512"},
    };
}

// The last four rows tell a Java answer from a default. An empty text for "unset" is passed on and
// not replaced by "default", and "0" gives false although the default is true. The default is used
// for "throws", where Java gives no answer.
std::vector<CallOut> analyticsAndConfigCallsOut()
{
    FirebaseAnalyticsService* analytics = FirebaseAnalyticsService::getInstance();
    EventAnalytics* events = EventAnalytics::getInstance();
    RemoteConfigLibrary* config = RemoteConfigLibrary::getInstance();
    return {
        {[=] { analytics->trackEvent("e"); }, "trackEvent(e)"},
        {[=] { analytics->trackSingleEvent("e", "", ""); }, "trackSingleEvent(e, , )"},
        {[=] { analytics->trackMultiEvent("e", "a;b", "1;2"); }, "trackMultiEvent(e, a;b, 1;2)"},
        {[=] { analytics->setUserProperty("a", "1"); }, "setUserProperty(a, 1)"},
        {[=] { events->init(); }, "init(, )"},
        {[=] { see(events->getDeviceId()); }, "getDeviceId()", "device-1"},
        {[=] { events->track("e", "{}"); }, "track(e, {})"},
        {[=] { events->setUserProperties("{}"); }, "setUserProperties({})"},
        {[=] { see(config->getString("k", "default")); }, "getString(k)", "text"},
        {[=] { see(config->getString("unset", "default")); }, "getString(unset)", ""},
        {[=] { see(config->getBoolean("0", true)); }, "getBoolean(0)", "false"},
        {[=] { see(config->getBoolean("throws", true)); }, "getBoolean(throws)", "true"},
    };
}

// Points the bridge first at a class that does not exist and then at one that lacks the methods.
// In JNI both lookups fail with a pending Java exception, which has to be cleared before most
// further calls. The game must carry on with its fallbacks: false, 1, an empty channel and an
// empty list.
std::vector<CallOut> callsOfWhatIsMissing()
{
    const auto withClass = [](const char* path) {
        FunctionLibrary* kit = FunctionLibrary::getInstance();
        // Kept as a copy and put back at the end, because later tables use the same library
        // object.
        const std::string own = kit->getJavaClassName();
        kit->setJavaClassName(path);
        kit->doRate();
        see(kit->banIAP(), kit->getActivityCoinMut(), kit->getChannel().size(), kit->getCDNParamList().size());
        kit->setJavaClassName(own);
    };
    return {
        {[=] { withClass("no/such/Class"); }, "", "false 1 0 0"},
        {[=] { withClass("java/lang/Object"); }, "", "false 1 0 0"},
    };
}

// Login, logout and deletion each ask for the net type before the call itself. Login also reports
// its type, here fb, so the row sets that type first.
std::vector<CallOut> accountCallsOut()
{
    LoginDelegate* login = LoginDelegate::getInstance();
    RuskavenClientLibrary* client = RuskavenClientLibrary::getInstance();
    const auto upload = [=] {
        gameData().setServerTime(static_cast<int>(1741780800));
        client->saveRusKavenPlayerInfo("{}", {}, {});
    };
    return {
        {[=] {
             login->setLoginType(BFLoginType::Facebook);
             login->login({}, {});
         },
         "getNetType() trackSingleEvent(LOGIN_IN, LOGIN_TYPE, fb) login()"},
        {[=] { login->logout({}, {}); }, "getNetType() logout()"},
        {[=] { login->deleteAccount({}, {}); }, "getNetType() deleteAccount()"},
        {[=] { client->initData({}, {}); }, "initData(0)"},
        {upload, "saveRusKavenPlayerInfo({})"},
        {[=] { client->getLeaderboard("weekranknew", "", {}); }, "getLeaderboard(weekranknew, )"},
        {[=] { client->getActivityInfo({}); }, "getActivityInfo()"},
        {[=] { client->getServerTime({}); }, "getServerTime()"},
        {[=] { client->loginServer({}, {}); }, "loginServer()"},
        {[=] { client->logoutServer({}, {}); }, "logoutServer()"},
        {[=] { client->deleteAccount({}, {}); }, "deleteAccount()"},
        {[=] { client->getLeaderboardSettlementRecords({}); }, "getLeaderboardSettlementRecords()"},
        {[=] { client->confirmLeaderboardSettlementRecords("r"); }, "confirmLeaderboardSettlementRecords(r)"},
    };
}

// A success from the login side does not reach the player's callback yet. It leads on to the
// server, so those rows look at the methods Java hears next, such as loginServer, and "in" must
// not appear. Cancelling and failing end the matter at once and run the failure callback.
std::vector<CallIn> loginCallsIn()
{
    LoginDelegate* login = LoginDelegate::getInstance();
    // Each of these starts the action anew before its native reports the end, so that a pair of
    // callbacks is waiting.
    const auto logIn = [=] { login->login(seeing("in"), seeing("in failed")); };
    const auto logOut = [=] { login->logout(seeing("out"), seeing("out failed")); };
    const auto remove = [=] { login->deleteAccount(seeing("deleted"), seeing("delete failed")); };
    return {
        {"LoginLibrary.getLoginType", "0"},
        {"LoginLibrary.getLoginUid", "Zo<EB>", [=] { login->setLoginUid("Zoë"); }},
        {"LoginLibrary.generateGameDataJSONString", "document", {}, seeDocument},
        {"LoginLibrary.onLoginSuccess|fb-9|Zoë", "trackSingleEvent loginServer", logIn, seeHeardMethods},
        {"LoginLibrary.onLoginCancel", "in failed", logIn},
        {"LoginLibrary.onLoginFailure", "in failed", logIn},
        {"LoginLibrary.onLogoutSuccess", "logoutServer", logOut, seeHeardMethods},
        {"LoginLibrary.onLogoutFailure", "out failed", logOut},
        {"LoginLibrary.onDeleteAccountSuccess", "deleteAccount", remove, seeHeardMethods},
        {"LoginLibrary.onDeleteAccountFailure", "delete failed", remove},
    };
}

// A success of initData likewise leads on to saving the player before any callback runs, whereas
// the server's answers to login, logout and deletion run theirs directly.
std::vector<CallIn> backendCallsIn()
{
    RuskavenClientLibrary* client = RuskavenClientLibrary::getInstance();
    const auto init = [=] { client->initData(seeing("init"), seeing("init failed")); };
    const auto save = [=] { client->saveRusKavenPlayerInfo("{}", seeing("saved"), seeing("save failed")); };
    // Logs both parts of the reply. When Java gives null for the board's name, the list is dropped
    // too, so "null|[]" is seen as "null null".
    const auto board = [=] {
        client->getLeaderboard("weekranknew", "", [](const ReplyText& name, const ReplyText& json) {
            see("board", name.value_or("null"), json.value_or("null"));
        });
    };
    // The row with a null id expects 77 again: null leaves the id from the row before in place, so
    // these two rows must keep their order.
    const auto seePlayer = [=] { see(client->getRusKavenPlayerID()); };
    const auto logIn = [=] { client->loginServer(seeing("in"), seeing("in failed")); };
    const auto logOut = [=] { client->logoutServer(seeing("out"), seeing("out failed")); };
    const auto remove = [=] { client->deleteAccount(seeing("deleted"), seeing("delete failed")); };
    return {
        {"RuskavenClientLibrary.setRusKavenPlayerID|77", "77", {}, seePlayer},
        {"RuskavenClientLibrary.setRusKavenPlayerID|null", "77", {}, seePlayer},
        {"RuskavenClientLibrary.generateGameDataJSONString", "document", {}, seeDocument},
        {"RuskavenClientLibrary.onInitDataSuccess", "getTotalMemory saveRusKavenPlayerInfo", init, seeHeardMethods},
        {"RuskavenClientLibrary.onInitDataFail", "init failed", init},
        {"RuskavenClientLibrary.onSavePlayerInfoSuccess", "saved", save},
        {"RuskavenClientLibrary.onSavePlayerInfoFail", "save failed", save},
        {"RuskavenClientLibrary.onLeaderboardFinish|weekranknew|[]", "board weekranknew []", board},
        {"RuskavenClientLibrary.onLeaderboardFinish|null|[]", "board null null", board},
        {"RuskavenClientLibrary.onLeaderboardSettlementRecords|[]", "records []",
         [=] { client->getLeaderboardSettlementRecords(seeingText("records")); }},
        {"RuskavenClientLibrary.onConfirmLeaderboardSettlementRecords|true", ""},
        {"RuskavenClientLibrary.onGetPlayerInfoSuccess|{\"properties\":{\"key_note_num_week\":\"12\"}}",
         "12",
         {},
         [] { see(gameData().getNoteNumberWeek()); }},
        {"RuskavenClientLibrary.onGetPlayerInfoFail", ""},
        {"RuskavenClientLibrary.onGetActivityInfoSuccess|[]", "activities []",
         [=] { client->getActivityInfo(seeingText("activities")); }},
        {"RuskavenClientLibrary.onGetActivityInfoFail", ""},
        {"RuskavenClientLibrary.onGetServerTimeSuccess|1741780801", "time 1741780801",
         [=] { client->getServerTime(seeing("time")); }},
        {"RuskavenClientLibrary.onGetServerTimeFail", ""},
        {"RuskavenClientLibrary.onLoginServerSuccess|{\"properties\":{}}", "in", logIn},
        {"RuskavenClientLibrary.onLoginServerFail", "in failed", logIn},
        {"RuskavenClientLibrary.onLogoutServerSuccess|{\"properties\":{}}", "out", logOut},
        {"RuskavenClientLibrary.onLogoutServerFail", "out failed", logOut},
        {"RuskavenClientLibrary.onDeleteAccountSuccess", "deleted", remove},
        {"RuskavenClientLibrary.onDeleteAccountFail", "delete failed", remove},
    };
}

// Each slot holds one callback until the native for its event comes. The rows park a callback and
// see whether that event, and not another, runs it.
std::vector<CallIn> adsCallsIn()
{
    auto* slots = &MobileAdsLibrary::getInstance()->slots();
    // Gives a function that parks the callback when the row runs, not while the table is built.
    // The slot is held by reference and so must outlive the table.
    const auto park = [](auto& slot) { return [&slot] { slot.park(seeing("ran")); }; };
    // Setting the last request time back lets each of the first three rows add one request. The
    // count carries over from row to row as 1, 2, 3, so these rows cannot be reordered.
    const auto allowRetry = [] { gameData().setLastRequestActivityTime(0); };
    const auto seeRetries = [] { see("time requests", gameData().getRequestActivityTimes()); };
    // The callback parked for the interstitial must outlast the click, run when the ad closes, and
    // be gone when the same native comes a second time. The three rows in a middle group show this
    // together.
    return {
        {"AdmobLibrary.onBannerShow", "time requests 1", allowRetry, seeRetries},
        {"AdmobLibrary.onFullAdsLoaded", "time requests 2", allowRetry, seeRetries},
        {"AdmobLibrary.onRewardedAdLoadedFinish", "change_video_visible time requests 3", allowRetry, seeRetries},
        {"AdmobLibrary.onInterstitialClickClosed", "", park(slots->interstitialClosed)},
        {"AdmobLibrary.onInterstitialClosed", "ran"},
        {"AdmobLibrary.onInterstitialClosed", ""},
        {"AdmobLibrary.onRewardedAdViewed", "ran", park(slots->rewardedViewed)},
        {"AdmobLibrary.onRewardedAdCanceled", "ran", park(slots->rewardedCanceled)},
        {"AdmobLibrary.onRewardedAdLoadedFinish", "ran change_video_visible", park(slots->rewardedLoaded)},
        {"AdmobLibrary.onVideoFullAdViewed", "ran", park(slots->videoFullViewed)},
        {"AdmobLibrary.onVideoFullAdCanceled", "ran", park(slots->videoFullCanceled)},
        {"AdmobLibrary.onAppOpenAdsCompleted|true|3", "ran true 3", park(slots->appOpenCompleted)},
        {"AdmobLibrary.onAppOpenAdsClosed", "ran", park(slots->appOpenClosed)},
        {"AdmobLibrary.onNativeAppOpenAdsClose|1", ""},
    };
}

// A null product id reaches the callback as an empty text, and the purchase is still reported.
std::vector<CallIn> billingCallsIn()
{
    IAPPlatformDelegate* billing = IAPPlatformDelegate::getInstance();
    const auto buy = [=] { billing->purchaseProduct("p", seeing("bought"), true); };
    // For a native whose effect is a call back into Java, the Java log is the thing to compare.
    const auto seeJava = [] { see(probe.ask<std::string>("takeHeard")); };
    return {
        {"IAPServiceLibrary.onIAPSetupCompleted|true", "ready true", [=] { billing->start(seeing("ready"), true); }},
        {"IAPServiceLibrary.onPurchaseCompleted|p|true|false", "bought p true false", buy},
        {"IAPServiceLibrary.onPurchaseCompleted|null|false|true", "bought  false true", buy},
        {"IAPServiceLibrary.onProductsSyncCompleted", "setIsHandleIAP(false)", {}, seeJava},
        {"IAPServiceLibrary.onPriceInit", ""},
        {"IAPServiceLibrary.onConsumeCompleted|p", ""},
    };
}

// The rows build on each other: setMusicsInfo shows nothing by itself, and getMusicsFinish after
// it announces the list that holds the track. The download data is first read with nothing set and
// then after startDownload, which no row undoes.
std::vector<CallIn> toolkitCallsIn()
{
    const auto seeMusic = [] {
        for (const LocalMusicInfo& music : FunctionLibrary::getInstance()->getLocalMusicList())
            see(music.name, music.path, music.author, music.duration, music.id);
    };
    // Sets both parts that getDownloadSongData returns: the name before the comma and the flag
    // after it.
    const auto startDownload = [] {
        downloadReport().songName.set("🎹.mp3");
        gameData().setIsInGameOverLayerDownloadSong(true);
    };
    // The gold row starts from 0, gets 1 in before and 30 from the native, hence 31; the diamonds
    // go from 1 to 4 in the same way. A notice set off in before is not counted, since the log is
    // cleared after it.
    return {
        {"FunctionLibrary.setMusicsInfo|Zoë 🎹|/a.mp3|Me|9000|4", ""},
        {"FunctionLibrary.getMusicsFinish",
         "notification_Create_LocalMusicDialog_Ui Zoë 🎹 /a.mp3 Me 9000 4",
         {},
         seeMusic},
        {"FunctionLibrary.onMusicLoaded|4|97.5", "tempo 97.5",
         [] { FunctionLibrary::getInstance()->loadMusic("b.mp3", 4, seeing("tempo")); }},
        {"FunctionLibrary.showPermissionAlert", "toast 10"},
        {"FunctionLibrary.setUserId|7", ""},
        {"FunctionLibrary.setUserName|Zoë", ""},
        {"FunctionLibrary.onLoginSuccess", "facebook_login_success"},
        {"FunctionLibrary.onLoginFail", "facebook_login_fail"},
        {"FunctionLibrary.addGoldNum|30", "gold_up 31", [] { gameData().updateGlodNum(1, false); },
         [] { see(gameData().getGlodNum()); }},
        {"FunctionLibrary.addDiamondNum|3", "diamond_up 4", [] { gameData().updateDiamondNum(1, false); },
         [] { see(gameData().getDiamondNum()); }},
        {"EdgeSwipeLibrary.onEdgeSwipeTopToBottom", "onEdgeSwipeTopToBottom"},
        {"EdgeSwipeLibrary.onEdgeSwipeBottomToTop", "onEdgeSwipeBottomToTop"},
        {"EdgeSwipeLibrary.onEdgeSwipeRightToLeft", "onEdgeSwipeRightToLeft"},
        {"EdgeSwipeLibrary.onEdgeSwipeLeftToRight", "onEdgeSwipeLeftToRight"},
        {"Downloader.getCDNParamListJNI", "A: 1, B: 2"},
        {"Downloader.getDownloadSongData", ", false"},
        {"Downloader.getDownloadSongData", "<1F3B9>.mp3, true", startDownload},
        {"Downloader.trackMultiEventJNI|e|a,b|1,2|,",
         "trackMultiEvent(e, a,b, 1,2, ,)",
         {},
         [] { see(probe.ask<std::string>("takeHeard")); }},
    };
}

// Leaves the main queue alone, so a call whose answer is queued has to run it in its own row.
void check(const CallOut& row)
{
    seen.clear();
    // Asked only to empty the Java log; calls left over from the row before would otherwise be
    // counted here.
    probe.ask<std::string>("takeHeard");
    row.act();
    const auto heard = probe.ask<std::string>("takeHeard");
    // With a null javaHears the log is compared with itself, which passes whatever was heard.
    EXPECT_EQ(heard, row.javaHears ? row.javaHears : heard);
    EXPECT_EQ(seen, row.gameSees) << heard;
}

/// A native's own result counts as seen by the game. The main thread is blocked while the native runs.
void check(const CallIn& row)
{
    SCOPED_TRACE(row.native);
    // Runs before both logs are emptied, so the Java calls that a login or a purchase makes during
    // set-up are not held against the native.
    if (row.before) row.before();
    seen.clear();
    probe.ask<std::string>("takeHeard");
    const auto result = probe.tryAsk<std::string>("callNative", row.native);
    // No value means that the call itself failed, while an empty text is a native without a
    // result. The assertion leaves this row only, and the following rows still run.
    ASSERT_TRUE(result) << "it does not link";
    // Java may call a native from a thread other than the game's, so the work has to wait in the
    // main queue; anything logged by now was done too early.
    EXPECT_EQ(seen, "") << "it worked on the calling thread";
    // A native that answers with text may need to ask Java for part of it, so its calls are not
    // held against it.
    if (result->empty()) {
        EXPECT_EQ(probe.ask<std::string>("takeHeard"), "") << "it worked on the calling thread";
    }
    // The result opens the log, and what the queue and after add follows it. For a native that
    // returns text, gameSees is therefore compared with that text first.
    seen = *result;
    runMainQueue();
    if (row.after) row.after();
    EXPECT_EQ(seen, row.gameSees);
}

// The tables are arguments, so all those of one call are built before the first row runs, in no
// fixed order. A function that makes a table must therefore not rely on what rows do. The rows
// then run table by table from left to right, and their type picks the matching check.
void checkAll(const auto&... tables)
{
    const auto checkTable = [](const auto& table) {
        for (const auto& row : table)
            check(row);
    };
    (checkTable(tables), ...);
}

// Starts the JVM on the calling thread, which becomes attached to it, and has Java load the game's
// library. The environment pointer got here is valid on this thread only.
void loadLibraryIntoJvm()
{
    // The options hold pointers into these strings and no copies, so the strings must live until
    // the JVM is created. The first option makes the JVM check how JNI is used.
    std::string texts[] = {"-Xcheck:jni", "-Djava.class.path=" KESTRUNE_JAVA_CLASSES, "-XX:-UsePerfData"};
    std::vector<JavaVMOption> options;
    for (std::string& text : texts)
        options.push_back({text.data(), nullptr});
    // The last field is false, so an option that the JVM does not know makes the start fail
    // instead of being skipped.
    JavaVMInitArgs args{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), false};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
    jclass type = env->FindClass("probe/Probe");
    ASSERT_TRUE(type);
    env->CallStaticVoidMethod(type, env->GetStaticMethodID(type, "load", "(Ljava/lang/String;)V"),
                              env->NewStringUTF(KESTRUNE_LIBRARY));
    // A Java exception does not unwind C++ code but stays pending, so a failed load would pass
    // unnoticed without this question.
    ASSERT_FALSE(env->ExceptionCheck());
}

// The checker's complaints go to standard output, where CTest looks for them.
TEST(Jvm, EveryCallFindsItsMethodAndEveryNativeReachesTheGame)
{
    // An ASSERT inside the helper ends only the helper. This wrapper ends the test as well, as no
    // row could run without the JVM.
    ASSERT_NO_FATAL_FAILURE(loadLibraryIntoJvm());
    EXPECT_TRUE(application());
    // Called here so that anything its first use does is over before the observers listen and the
    // first row is measured.
    gameData();
    // Lives to the end of the test, so the notices are logged during all the tables.
    Subscriptions observers;
    // The name is copied into each observer, because the loop variable is gone by the time a
    // notice comes.
    for (const char* name : {notice::changeVideoVisible, notice::createLocalMusicDialog, notice::facebookLoginSuccess,
                             notice::facebookLoginFail, notice::goldUp, notice::diamondUp, notice::edgeSwipeTopToBottom,
                             notice::edgeSwipeBottomToTop, notice::edgeSwipeRightToLeft, notice::edgeSwipeLeftToRight})
        observers.on(name, [name] { see(name); });
    // A toast carries a code, which is logged with it: showPermissionAlert gives "toast 10".
    observers.on<CCInt>(notice::toast, [](CCInt& code) { see("toast", code.value); });

    // All tables run in one test because they share one JVM, and a process cannot start a second
    // one after it.
    checkAll(adsCallsOut(), billingCallsOut(), toolkitCallsOut(), analyticsAndConfigCallsOut(), callsOfWhatIsMissing(),
             accountCallsOut());
    checkAll(adsCallsIn(), billingCallsIn(), toolkitCallsIn(), loginCallsIn(), backendCallsIn());

    // Asked last, when all rows have run: an empty answer means that Java has nothing left to name
    // as unused, so a new method without a row is noticed here.
    EXPECT_EQ(probe.tryAsk<std::string>("unused"), "");
}

} // namespace
} // namespace kestrune
