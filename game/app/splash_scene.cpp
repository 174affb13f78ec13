/*
 * Runs the loading screen. Entering the scene prepares the languages, reports the launch and
 * builds the view, then starts up to two timers: one runs a loading step a tick, the other counts
 * down the time left for an app-open ad. Both add to one progress value that drives the ring and
 * the percentage, and both end in startGame, which leaves the scene only when the countdown is at
 * zero and mLoaded is set. The way out is the home scene, or the guide song for a player still in
 * the first game.
 */
#include "game/app/splash_scene.h"

#include "engine/graphics/progress_timer.h"
#include "game/app/home_scene.h"
#include "game/platform/ad_data.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/platform/function_library.h"
#include "game/platform/mobile_ads_library.h"
#include "game/songs/down_load_layer.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/ui/multi_language_manager.h"

namespace kestrune {
namespace {

constexpr float tickSeconds = 0.032f;
/// From the start of the loading, whose 40 ticks take 1.28 s at the least: its steps have read the game's state.
constexpr float popUpLeadSeconds = 1.0f;
constexpr char stepTimer[] = "updateProgress";
constexpr char countdownTimer[] = "updateTime";
// It reads true until reportLaunch first writes false.
constexpr SavedKey<bool> newUserUnreported{"nu_open", true};

// A launch within the first game sends at most the one new-user event and no user properties;
// later launches send the totals instead.
void reportLaunch()
{
    const FirebaseAnalyticsService& analytics = *FirebaseAnalyticsService::getInstance();
    const GameData& data = gameData();
    if (data.getIsFirstGame()) {
        if (!newUserUnreported.read()) return;
        // Written before the event goes out, so a further launch that is still in the first game
        // returns above.
        newUserUnreported.write(false);
        return analytics.trackEvent("NewUser_Loading");
    }
    const SongRecordManager& records = *SongRecordManager::getInstance();
    analytics.setUserProperty("play_count", std::to_string(data.getAllPlay()));
    analytics.setUserProperty("song_unlocked", std::to_string(records.getUnlockAllCount()));
    analytics.setUserProperty("total_star", std::to_string(records.getStarAllCount()));
    analytics.setUserProperty("total_coin", std::to_string(data.getGlodNum()));
    analytics.setUserProperty("total_diamond", std::to_string(data.getDiamondNum()));
}

/// Built in this frame of the loading screen, which draws little, rather than after it is shown: the home's first
/// frame, drawn whole, then need not follow its build.
void goHome()
{
    director().replaceScene(HomeScene::createBuilt());
}

} // namespace

SplashScene::SplashScene()
{
    setName("SplashScene");
}

// The slots belong to a singleton that outlives the scene, so they are emptied here lest a late ad
// callback reach a destroyed scene.
SplashScene::~SplashScene()
{
    MobileAdsLibrary::Slots& slots = MobileAdsLibrary::getInstance()->slots();
    slots.appOpenCompleted = {};
    slots.appOpenClosed = {};
}

void SplashScene::onEnter()
{
    CSceneEx::onEnter();
    initView();
}

void SplashScene::initView()
{
    // The languages come before initGame, whose labels are made from text keys.
    MultiLanguageManager::getInstance()->init("data/language_support.json");
    gameData().onSendAndroidMassageTime();
    reportLaunch();
    AdData::getInstance()->onServerConfiguration("KestruneServerConfig_New.json");
    initGame();
}

void SplashScene::initGame()
{
    // mRing is set by addIndicator, so entering the scene again builds neither a second view nor
    // second timers.
    if (mRing) return;
    const float drop = FunctionLibrary::getInstance()->isDeviceIsDoublePage() ? 0 : 80;
    place(*this, kvo_CreateSprite("loading/jz_bg_2.jpg"), {.at = windowCentre() - Vec2{0, drop}, .depth = -1});
    addIndicator();
    const Vec2 hint = windowSize().at(0.5f, 0.2f);
    place(*this, kvo_CreateSprite("loading/jz_ic_1.png"), {.at = hint, .depth = 1});
    place(*this, keyLabel("please_Headphone", 32),
          {.at = hint - Vec2{0, 80}, .depth = 1, .colour = {93, 114, 192}, .maxWidth = 660});

    // Comes before the step timer: with mSteps still empty, its first tick would go straight to
    // startGame.
    initStepsFunc();
    HomeScene::preparePictures(*this);
    HomeScene::prepareBarPictures(*this);
    // Late in the loading, when the facts that choose the home's first pop-up have been read.
    scheduleOnce("preparePopUp", popUpLeadSeconds, [this] { HomeScene::preparePopUpPictures(*this); });
    schedule(stepTimer, tickSeconds, [this](float) { updateProgress(); });
    // Without a countdown mCountdown has to be zero, or startGame would wait for a timer that
    // never runs.
    if (gameData().isHaveOpenAd() && !gameData().getIsFirstGame())
        schedule(countdownTimer, 0, [this](float seconds) { updateTime(seconds); });
    else
        mCountdown = 0;
}

void SplashScene::addIndicator()
{
    const Vec2 middle = windowCentre();
    place(*this, kvo_CreateSprite("loading/progressBar_1.png"), {.at = middle});
    mRing = place(*this, make<ProgressTimer>("loading/progressBar_2.png"), {.at = middle, .depth = 1});
    place(*this, keyLabel("loading", 32), {.at = middle + Vec2{0, 20}, .depth = 2, .maxWidth = 180});
    mPercentLabel = place(*this, textLabel("0%", 32), {.at = middle - Vec2{0, 20}, .depth = 2});
}

// The label shows the nearest whole number while the ring takes the exact value: 48.75 becomes
// 49.25 and is cut to "49%".
void SplashScene::addProgress(float percent)
{
    mProgress += percent;
    mPercentLabel->updateView(std::to_string(static_cast<int>(mProgress + 0.5f)) + "%");
    mRing->setPercentage(mProgress);
}

// One step a tick leaves room for a frame between steps. The tick after the last step stops the
// timer and calls startGame.
void SplashScene::updateProgress()
{
    if (mNextStep < mSteps.size()) {
        mSteps[mNextStep++]();
        // With an open ad the steps share 50 points, so 40 steps add 1.25 each, and five seconds
        // of countdown at 10 points a second bring about 50 more. Without one, each of 40 steps
        // adds 2.5.
        return addProgress((gameData().isHaveOpenAd() ? 50.f : 100.f) / static_cast<float>(mSteps.size()));
    }
    unschedule(stepTimer);
    startGame();
}

void SplashScene::updateTime(float seconds)
{
    mCountdown = std::max(0.f, mCountdown - seconds);
    // The mark falls by one a call at most. Mark 5 is used up at once without a try, 4, 3 and 2
    // each try the ad, and 1 passes without a try. Only the try at 4 passes true. Once a try
    // succeeds, mark 0 ends the tries, but the countdown runs on to its end.
    if (mCountdownMark > 0 && mCountdown <= static_cast<float>(mCountdownMark)) {
        const int mark = mCountdownMark--;
        if (mark >= 2 && mark <= 4 && gameData().isShowOpenAd(0, mark == 4)) mCountdownMark = 0;
    }
    addProgress(seconds * 10);
    if (mCountdown > 0) return;
    unschedule(countdownTimer);
    startGame();
}

// Reached from the end of either timer. The one that finishes first returns here, and the later
// one leaves the scene.
void SplashScene::startGame()
{
    if (mCountdown > 0 || !mLoaded) return;
    gameData().setIsOpenHomeScene(true);
    if (gameData().getIsFirstGame())
        addFirstBegin(true);
    else
        goHome();
}

void SplashScene::addFirstBegin(bool guideSong)
{
    GameData& data = gameData();
    const int songId = guideSong ? data.getGuideSongId() : data.getPreviousSongId();
    if (guideSong) {
        if (data.getIsFirstGameEvent()) data.setIsFirstGameEvent(false);
        // A guide song that can't be unlocked sends the player home instead of into a song.
        if (!SongRecordManager::getInstance()->unlockForGood(songId)) return goHome();
    }
    // Behind a closed overlay there would be only a full ring.
    if (DownLoadLayer* overlay = downloadOrStart(songId)) overlay->setCloseCallback(goHome);
}

} // namespace kestrune
