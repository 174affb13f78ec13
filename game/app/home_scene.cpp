/*
 * Builds the home screen and decides what happens when the player arrives there. The constructor
 * brings the song lists up to date, subscribes to notices and remembers which notes are still to
 * fly in. initView() builds the visible parts, either early through createBuilt() or on entering.
 * What needs a running scene, such as pop-ups and the launch link, waits for arrive(), which runs
 * once.
 */
#include "game/app/home_scene.h"
#include "game/play/game_load_scene.h"

#include "game/backend/ruskaven_client_library.h"
#include "game/daily/turntable_dialog.h"
#include "game/events/pass_card_manager.h"
#include "game/events/springtime_rank_dialog.h"
#include "game/home/backdrop.h"
#include "game/home/level_layer.h"
#include "game/home/top_bar_layer.h"
#include "game/platform/function_library.h"
#include "game/platform/login_view.h"
#include "game/play/game_load_scene.h"
#include "game/result/collect_reward_dialog.h"
#include "game/settings/local_info_dialog.h"
#include "game/settings/local_music_dialog.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/calendar.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/state/text.h"
#include "game/ui/exit_dialog.h"

namespace kestrune {
namespace {

void reloadSongListConfig()
{
    if (!gameData().getNeedReloadSongListConfig()) return;
    // Cleared first, so one request leads to one reload.
    gameData().setNeedReloadSongListConfig(false);
    SongManger::getInstance()->resetAll();
    SongRecordManager::getInstance()->resetAll();
    gameData().resetSongInfo();
    // Comes last, when the songs and records it may depend on have been reset.
    gameData().validateDailyChallengeSongStr();
}

void checkNoteRace()
{
    constexpr int starsForRace = 10;
    // A race time still ahead of the device's clock hides the race. Otherwise a new one is
    // prepared from 10 stars on; with 9, nothing changes.
    if (gameData().getNoteRaceTime() > deviceTime()) {
        gameData().setNoteRaceShow(false);
    } else if (SongRecordManager::getInstance()->getStarAllCount() >= starsForRace &&
               gameData().checkNoteRaceInside()) {
        gameData().initNoteRaceInfo();
        gameData().setDailyPopSign(false, PopNoteRace);
    }
}

/// The backend gives a player an id with the first upload.
void initCompatibleLogin()
{
    RuskavenClientLibrary& backend = *RuskavenClientLibrary::getInstance();
    // Nothing waits for the result, so both callbacks are empty. On failure the id stays "0", and
    // the next home scene tries again.
    if (backend.getRusKavenPlayerID() == "0") backend.uploadAllGameData([] {}, [] {});
}

/// The seasonal gift.
void updateAddCoin()
{
    const FlyIn gift{.reason = "xmas_reward", .depth = 999};
    flyInCoins(500, gift);
    flyInDiamonds(10, gift);
}

} // namespace

HomeScene::HomeScene() : mSkin(gameData().getCurSceneIndex())
{
    gameData().setIsOpenGameScene(false);
    // Must come before checkNoteRace(), which counts stars in the records that this may reset.
    reloadSongListConfig();
    observeNotices();
    setName("HomeScene");
    checkNoteRace();
    // Both kinds of notes are only noted here; startPopUps() lets them fly once the scene runs.
    mChallengeNotesPending = gameData().getNoteNumberDailyChallenge() > 0;
    PassCardManager& pass = *PassCardManager::getInstance();
    mPassNotesPending = pass.getCurAddPCRewardNumber() > 0;
    pass.setCurAddBannerPCRewardNumber(pass.getCurAddPCRewardNumber());
    initCompatibleLogin();
}

void HomeScene::observeNotices()
{
    observeToasts();
    mSubscriptions.on(notice::homeSceneUi, [this] { updateHomeUiImg(); });
    mSubscriptions.on(notice::homeSceneRedDot, [this] { closeRadOrg(); });
    mSubscriptions.on(notice::createLocalMusicDialog, [this] { addChild(LocalMusicDialog::create(), 3000); });
    mSubscriptions.on(notice::createLocalInfoDialog, [this] { addChild(LocalInfoDialog::create(), 3000); });
    // The level layer may be absent when a notice arrives, so the three handlers that use it test
    // the pointer.
    mSubscriptions.on(notice::updateLevelView, [this] {
        if (mLevelLayer) mLevelLayer->updateView();
    });
    mSubscriptions.on(notice::updateXmasAddCoin, [] { updateAddCoin(); });
    mSubscriptions.on(notice::removePkDialog, [this] { discard(mLeaderboardPage); });
    mSubscriptions.on(notice::createTurntableVideo, [] { TurntableVideoDialog::open(); });
    mSubscriptions.on(notice::hideLevelLayer, [this] {
        if (mLevelLayer) mLevelLayer->setVisible(false);
    });
    mSubscriptions.on(notice::showLevelLayer, [this] {
        if (mLevelLayer) mLevelLayer->setVisible(true);
    });
    mSubscriptions.on<CCCBool>(notice::changeLoginView, [this](CCCBool& shown) { showLoginView(shown.value); });
    // A finished download shows that the network is up.
    mSubscriptions.on<CCDownLoadRef>(notice::songLoading, [](CCDownLoadRef& download) {
        if (download.progress >= CCDownLoadRef::done) gameData().tryInitServerTime();
    });
}

HomeScene* HomeScene::createBuilt()
{
    HomeScene* home = make<HomeScene>();
    // Building ahead sets mBackdrop, by which onEnter() knows that the view is there.
    home->initView();
    return home;
}

void HomeScene::onEnter()
{
    CSceneEx::onEnter();
    if (!mBackdrop) initView();
    // The flag is set before the call, so a later return to this scene does not repeat the
    // arrival.
    if (!std::exchange(mArrived, true)) arrive();
}

void HomeScene::initView()
{
    // Looked up while building, but announced only in arrive().
    mStarGiftWaiting = bannerWithClaimableGift() != nullptr;
    mBackdrop = addBackdrop(*this, skinPicture("sy_bg_1.png"));
    mBackdrop->setName("HomeBg");
    // Set before updateHomeLayer() creates the page.
    if (opensAtTheTop()) gameData().setHomeListViewType(1);
    addDrift(*mBackdrop);
    addTopBar(*this, 100);
    updateHomeLayer(songsPage);
    addBottomBar();
}

// Pop-ups and a link's page go onto the running scene, which this is only from now on.
void HomeScene::arrive()
{
    startPopUps();
    if (mStarGiftWaiting) notifyBool(notice::gotoDot, true);
    followLaunchLink();
    GameLoadScene::prepareBackdrop(*this); // a song may start from here
    prepareNeighbourBackdrops();
}

/// The notes of the last song fly in first, each kind in turn.
void HomeScene::startPopUps()
{
    constexpr float flightSeconds = 1.5f;
    // The screen before may have prepared them, and goes with this one's first frames.
    preparePopUpPictures(*this);
    if (!mPassNotesPending && !mChallengeNotesPending) return checkPop();

    float delay = 0.25f;
    // Each flight moves the delay on for the next. With both kinds pending, they start at 0.25 and
    // 1.75 seconds and the pop-ups follow at 3.25; with one, the pop-ups come at 1.75. The
    // notice's name also serves as the name of the timer.
    const auto flyIn = [&](const char* name) {
        scheduleOnce(name, delay, [name] { notify(name); });
        delay += flightSeconds;
    };
    if (std::exchange(mPassNotesPending, false)) flyIn(notice::addPassNotes);
    if (std::exchange(mChallengeNotesPending, false)) flyIn(notice::addEventGoods);
    scheduleOnce("checkPop", delay, [this] { checkPop(); });
}

void HomeScene::followLaunchLink()
{
    const std::vector<std::string> link = split(FunctionLibrary::getInstance()->getRecipeStr(), "/");
    // The size is tested first, so the third part exists when it is read: "a/b/ac" passes, "a/b"
    // does not.
    if (link.size() < 3 || link[2] != "ac" || !gameData().getVisibelSpringtime()) return;
    playSound(sfx::button);
    place(*this, make<SpringtimeRankDialog>(), {.depth = 999})->initView();
}

void HomeScene::showLoginView(bool shown)
{
    if (!shown) return discard(mLoginRoot);
    // A root that is already there is used again.
    if (!mLoginRoot) mLoginRoot = place(*this, make<Layer>(), {.depth = 6000});
    mLoginRoot->addChild(make<LoginView>());
}

void HomeScene::onkeyBack()
{
    constexpr char name[] = "mExitDialog";
    // The back key works as a switch: a second press closes the dialog that the first one opened.
    if (getChildByName(name))
        removeChildByName(name);
    else
        place(*this, make<ExitDialog>(), {.depth = 10001, .name = name});
}

} // namespace kestrune
