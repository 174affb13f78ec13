/*
 * Covers the life of the result screen. The constructor copies the song, stars, score and coins
 * out of the game state and books the song; init then lays the screen out, either directly or
 * through the full-screen ad's callback. onExit pays coins still owed before it clears the state.
 */
#include "game/result/game_over_dialog.h"

#include "game/app/home_scene.h"
#include "game/events/pass_card_manager.h"
#include "game/platform/mobile_ads_library.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/saturate.h"

namespace kestrune {
namespace {

constexpr int songEndAd = 0;
constexpr int coinsPerStar = 20;
constexpr float bannerRequestSeconds = 0.5f;

} // namespace

GameOverDialog::GameOverDialog()
{
    GameData& data = gameData();
    data.setIsShowBackGame(false);
    mSong = SongRecordManager::getInstance()->getCurPlaySong();
    mStarCount = data.getGetStarCount();
    mScoreNum = data.getCurSongScore();
    // Without a song the first clear counts as due.
    mFirstClearDue = !mSong || mSong->getFirstGetCoinReword();
    mGetGlodCount = data.getGetGlodCount();
    // 40 caught coins and 3 stars give 40 + 20 * 3 = 100.
    mCoinsOwed = saturatingAdd(mGetGlodCount, coinsPerStar * mStarCount);
    // Needs mSong, and picks the suggestions before bookSong records this result.
    sortSongList();
    data.setBannerAdsVisible(true, "GameOverDialog");
    bookSong(finishedSong());
    mSubscriptions.on(notice::passCardShowBanner, [this] { onPcSetBannerVisible(); });
}

GameOverDialog::~GameOverDialog()
{
    gameData().setShareSign(false);
}

bool GameOverDialog::init()
{
    HomeScene::preparePictures(*this); // the way on, most of the time
    if (gameData().getIsFirstGame())
        initView();
    else
        gameData().showFullAd(songEndAd, whileAlive(*this, [this] { initView(); }));
    return true;
}

void GameOverDialog::setGameNewStartCallback(Callback callback)
{
    if (callback) mGameNewStartCallback = std::move(callback);
}

FinishedSong GameOverDialog::finishedSong() const
{
    return {mSong, mStarCount, static_cast<int>(mScoreNum), mFirstClearDue};
}

void GameOverDialog::initView()
{
    bookResultShown(finishedSong());
    if (mStarCount == 0) playSound("sfx/faileStar.mp3");

    addBackground();
    addTitle();
    createStar(mStarCount);
    addScore();
    addButtons();
    // The list waits for the stars plus half a second. The timer hangs on the background, which
    // addBackground must have made by then.
    after(*mBackground, starSeconds() + 0.5f, [this] { createSongList(); });
    startRewards();
    openChestOrPopUp();

    bookAfterResult(finishedSong());
    HomeScene::preparePictures(*this);
    HomeScene::preparePopUpPictures(*this);
    after(*this, bannerRequestSeconds, [] {
        if (!gameData().getIsIAPRemovedAds(true)) MobileAdsLibrary::getInstance()->requestBannerAds();
    });
}

void GameOverDialog::onPcSetBannerVisible()
{
    MobileAdsLibrary::getInstance()->setBannerVisible(true);
}

void GameOverDialog::onEnter()
{
    GameData& data = gameData();
    data.setKeepBanner(true);
    data.setHomeEnter(false);
    data.setReplayEnter(false);
    data.setFirstTouch(false);
}

void GameOverDialog::onExit()
{
    grantCoins();
    GameData& data = gameData();
    data.setNoteNumberCache(0);
    data.setNoteNumberDailyChallenge(0);
    PassCardManager::getInstance()->setCurAddPCRewardNumber(0);
    // An open GameAddLife still needs the banner, and hides it itself when it closes.
    if (!data.getAddLifeBanner()) data.setBannerAdsVisible(false, "");
    data.setKeepBanner(false);
    data.clearGameOverData();
}

} // namespace kestrune
