/*
 * Keeps the player's hearts and leads the scene from the end of a run to a revive, a result screen
 * or a replay. mMaxLife is the number of hearts in the row and mLostLife how many of them are
 * empty; the sprites are found by heartTag plus their slot. onGameOver waits a moment, then opens
 * either the revive offer or the result, and giving up the offer leads to the same result. A
 * replay goes through resetUiData, whose order matters because later steps read what earlier ones
 * set.
 */
#include "engine/text/bitmap_label.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/platform/function_library.h"
#include "game/platform/mobile_ads_library.h"
#include "game/platform/watch_video.h"
#include "game/play/block_layer.h"
#include "game/play/game_scene.h"
#include "game/play/game_scene_rules.h"
#include "game/play/song_info_dialog.h"
#include "game/result/game_add_life.h"
#include "game/result/game_over_dialog.h"
#include "game/result/game_relive_dialog_new.h"
#include "game/songs/skins.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/saved_key.h"
#include "game/ui/progress_bar.h"

#include "game/events/springtime_manager.h"
#include <fmt/format.h>

namespace kestrune {
namespace {

// Outlives the run, so the new-user event is sent once even if the first game ends several times
// through revives.
constexpr SavedKey<bool> newUserReachedResult{"nu_enter_overpage", true};

constexpr char fullHeart[] = "bg/aixin1.png";
constexpr char emptyHeart[] = "bg/aixin2.png";
constexpr float heartScale = 0.85f;
constexpr float endWait = 1.0f; // seconds between the end of play and the next screen

Action heartFadeIn()
{
    return act::sequence({act::delay(0.35f), act::fadeIn(0.3f)});
}

} // namespace

// Slot 0 is the rightmost and higher slots go left. In a window 720 wide with hearts 50 wide, slot
// 0 is centred at 655 and slot 1 at 605. The row moves 30 units down on devices with a notch.
Vec2 GameScene::heartSlot(int slot, Size heart) const
{
    const Size window = windowSize();
    const float notch = FunctionLibrary::getInstance()->isDeviceIPhoneX() ? 30 : 0;
    return {window.width - 40 - heart.width * (slot + 0.5f), window.height - heart.height - 2 - notch};
}

// Fills the row up to mMaxLife, adding only the hearts whose tag is absent, so it can be called
// again after mMaxLife grows. When animated, new hearts fly from the given point one after
// another, 0.25 s apart by slot.
void GameScene::addLife(bool animated, Vec2 from)
{
    for (int i = 0; i < mMaxLife; ++i) {
        if (getChildByTag(heartTag + i)) continue;
        Sprite* heart = place(*this, kvo_CreateSprite(fullHeart),
                              {.depth = 40, .name = fmt::format("Life{}", i), .tag = heartTag + i, .opacity = 0});
        heart->setScale(heartScale);
        const Vec2 slot = heartSlot(i, heart->getContentSize());
        heart->setPosition(animated ? from : slot);
        heart->runAction(heartFadeIn());
        if (animated) heart->runAction(act::sequence({act::delay(i * 0.25f), act::moveTo(0.5f, slot)}));
    }
}

// Empties a heart and tells whether the player can go on. False means none is left; the fail sound
// plays only on the call that uses up the last heart.
bool GameScene::deleteGameLife(int count)
{
    if (mLostLife >= mMaxLife) return false;
    mLostLife += count;
    // The row empties from the left: with three hearts, the first loss gives tag offset 3 - 1 = 2,
    // the leftmost slot.
    if (auto* heart = getChildByTag<Sprite>(heartTag + mMaxLife - mLostLife)) heart->setPicture(emptyHeart);
    if (mLostLife < mMaxLife) return true;
    SongManger::getInstance()->playEffect("sfx/fail.mp3");
    return false;
}

// Refills the hearts already on screen and removes those beyond mMaxLife. Absent hearts are not
// created, which is the work of addLife.
void GameScene::reliveLife(Object*)
{
    mLostLife = 0;
    constexpr int slots = play_scene::mostPropHearts;
    // The loop runs to the largest possible row, not to mMaxLife, so that surplus hearts from a
    // longer row are found and removed.
    for (int i = 0; i < slots; ++i) {
        auto* heart = getChildByTag<Sprite>(heartTag + i);
        if (!heart) continue;
        if (i >= mMaxLife) {
            heart->removeFromParent();
            continue;
        }
        heart->setPicture(fullHeart);
        heart->setOpacity(0);
        heart->runAction(heartFadeIn());
    }
}

// Refills the heart emptied last or, when none is empty, lengthens the row by one up to
// mostPropHearts. At that limit with full hearts nothing happens.
void GameScene::propAddLife()
{
    if (mLostLife > 0) {
        // The sprite must be found before mLostLife drops: with three hearts and one lost, 3 - 1
        // points at slot 2, the empty one.
        if (auto* heart = getChildByTag<Sprite>(heartTag + mMaxLife - mLostLife)) heart->setPicture(fullHeart);
        --mLostLife;
    } else if (mMaxLife < play_scene::mostPropHearts) {
        ++mMaxLife;
        addLife(false, {});
    }
}

// Hearts are granted only for the Rewarded outcome; any other ending of the video changes nothing.
void GameScene::startHeartVideo()
{
    const std::string detail = fmt::format("game;game_bonus_health;{}", playedSongId());
    watchVideo(*this, "game_bonus_health", detail, [this](VideoOutcome outcome) {
        if (outcome == VideoOutcome::Rewarded) grantVideoHearts();
    });
}

// Adds the hearts earned by a video. A row already longer than one heart is left alone, so two
// rewards do not add up.
void GameScene::grantVideoHearts()
{
    if (mVideoLifeBtn) mVideoLifeBtn->setEnabled(false);
    if (mMaxLife > 1) return;
    mMaxLife = play_scene::heartsAfterVideo(mMaxLife);
    if (!mVideoLifeBtn) return addLife(false, {});
    // The new hearts start at the button. The one for slot 1 arrives at 0.75 s, just as the button
    // begins to fade.
    addLife(true, mVideoLifeBtn->getPosition());
    setSpChildFadeOut(mVideoLifeBtn, 0.7f);
}

// Ends the run and chooses the next screen. A null field or a score of 0 skips the revive offer
// and goes to the result.
void GameScene::onGameOver(Object* field)
{
    MobileAdsLibrary& ads = *MobileAdsLibrary::getInstance();
    if (!ads.getIsScreenOutAds()) ads.setIsShowAppOpenAds(true);
    // Going back to one heart lets grantVideoHearts pay out again, and makes a following
    // reliveLife trim the row to one.
    mMaxLife = 1;
    GameData& data = gameData();
    if (data.getIsFirstGame()) {
        if (newUserReachedResult.read()) {
            newUserReachedResult.write(false);
            FirebaseAnalyticsService::getInstance()->trackEvent("NewUser_Game_Clear");
        }
        data.fetchRemoteSongList();
    }
    if (mBlockLayer) mBlockLayer->setBlokcsOverCallBack(true);
    if (field && mScore > 0) {
        // Remembered for offerExtraHearts, which reads it during the next replay.
        mStarCount = data.getGetStarCount();
        if (play_scene::offersRevive(mScore, mStarCount, ads.isRewardedAdLoaded(), data.getIsVip()))
            return scheduleOnce("addGameReliveDialogNew", endWait, [this] { addGameReliveDialogNew(0); });
    }
    fullADCheck();
    scheduleOnce("gameOverCallBack", endWait, [this] { gameOverCallBack(0); });
}

void GameScene::fullADCheck()
{
    const MobileAdsLibrary& ads = *MobileAdsLibrary::getInstance();
    if (!ads.isFullAdLoaded()) ads.requestFullAds();
}

// Opens the revive offer with a banner ad behind it. Accepting resumes the same run; dismissing
// and continuing both lead to the result screen, and each way out hides the banner.
void GameScene::addGameReliveDialogNew(float)
{
    GameReliveDialogNew* offer = GameReliveDialogNew::create();
    if (!offer) return;
    GameData& data = gameData();
    data.setBannerAdsVisible(true, "GameScene");
    if (const int song = playedSongId(); song > 0)
        FirebaseAnalyticsService::getInstance()->trackMultiEvent(
            "Relive_Enter", "song_id;star;relive_times",
            fmt::format("{};{};{}", song, data.getGetStarCount(), data.getCurReliveCount()));
    place(*this, offer, {.at = {0, 0}, .depth = 999, .name = reviveName});
    offer->setConfirmCallback([this](Node*) {
        if (mBlockLayer) {
            // Takes back the flag set in onGameOver before the blocks start again.
            mBlockLayer->setBlokcsOverCallBack(false);
            mBlockLayer->reliveGame();
        }
        GameData& game = gameData();
        // The scene's own count is raised first and then copied, so both hold the same number;
        // resetUiData sets both to 0.
        game.setCurReliveCount(++mReliveCount);
        game.setAllRelive(game.getAllRelive() + 1);
        game.setShieldTime(false);
        game.setBannerAdsVisible(false, "");
    });
    const auto giveUp = [this](Node*) {
        gameData().setBannerAdsVisible(false, "");
        fullADCheck();
        gameOverCallBack(0);
    };
    offer->setDismissCallback(giveUp);
    offer->setContinueCallback(giveUp);
}

void GameScene::gameOverCallBack(float)
{
    SongManger::getInstance()->stopMusicBg();
    hideCrazeParticle();
    overHideUi();
    GameData& data = gameData();
    data.setIsOpenGameScene(false);
    GameOverDialog* result = GameOverDialog::create();
    if (result) {
        result->setHalloweenNum(mHalloweenNum);
        result->setGameNewStartCallback([this](Node* screen) { replayGame(screen); });
        place(*this, result, {.anchor = Anchor::Centre, .depth = 999, .name = resultName});
    }
    // Cleared only after the result dialog is created, so the flag still tells of a first game
    // while the dialog is being built.
    data.setIsFirstGame(false);
    data.openGameADSche();
}

// Fades the play controls out but keeps them, since resetUiData brings the same nodes back. The
// backdrop effects are really removed and restoreBackdrop creates them anew.
void GameScene::overHideUi()
{
    const Action fadeAway = act::sequence({act::delay(0.35f), act::fadeOut(0.3f)});
    for (Node* node :
         std::initializer_list<Node*>{mSongInfoDialog.get(), mBlockLayer.get(), mProgressBar.get(), mScoredLable.get()})
        if (node) node->runAction(fadeAway);
    setSpChildFadeOut(mVideoLifeBtn, 0);
    setSpChildFadeOut(mSkinBtn, 0);
    removeBgTx();
}

// Starts another run in the same scene. The scene's values are reset before the block layer, and
// the start callback is bound once the layer has been reset. Without a block layer nothing is
// done.
void GameScene::replayGame(Node*)
{
    if (!mBlockLayer) return;
    GameData& data = gameData();
    if (data.getDailyChallengeRewardHaveTime() != 0) {
        data.setNoteDouble(true);
        data.setVANoteDouble(true);
    }
    resetUiData();
    mBlockLayer->reset();
    mBlockLayer->trackStartEvent();
    bindStartCallback();
    prepareResultPictures();
}

// Brings counters, hearts, buttons and backdrop back to the state of a new run. The skin, the
// backdrop mode and mIsQTEModel are all settled before restoreBackdrop, which picks its pictures
// by them.
void GameScene::resetUiData()
{
    GameData& data = gameData();
    data.setEggNumberCache(0);
    mLostLife = 0;
    mScore = 0;
    data.setGetStarCount(0);
    mReliveCount = 0;
    mMaxLife = play_scene::heartsOnReplay(data.getIsFirstGame());
    data.setCurReliveCount(0);
    mSkinImgId = data.getCurSkinImgId();
    mSkinUrl = SkinUrlManger::getInstance()->getSkinByID(mSkinImgId);
    mBgMode = drawBackdropMode();
    addScoredLable();
    addMusicLable();
    if (SpringtimeManager::getInstance()->checkOpenCollectGoods()) addVALable();
    mHalloweenNum = 0;
    mProgressPercent = 0;
    // mMaxLife is already set for the new run, so hearts won in the last one are dropped here.
    reliveLife(nullptr);
    data.setIsOpenGameScene(true);
    offerExtraHearts();
    // Zeroed only now because offerExtraHearts has just judged the previous run by it.
    mStarCount = 0;
    // A missing button is added before the loop below, so a new one fades in together with the
    // skin button.
    if (!data.getIsFirstGame() && !mVideoLifeBtn) addReplayHeartVideoButton();
    // Without a current song the scene takes the QTE look.
    mIsQTEModel = mCurPlaySong ? GameData::getSongType(mCurPlaySong->getSongType()) : 1;
    if (mSongInfoDialog) {
        mSongInfoDialog->setVisible(true);
        mSongInfoDialog->setOpacity(0);
        mSongInfoDialog->runAction(heartFadeIn());
        mSongInfoDialog->updateMaxScore();
    }
    for (MySprite* button : {mVideoLifeBtn.get(), mSkinBtn.get()}) {
        if (!button) continue;
        button->setVisible(true);
        button->setEnabled(true);
        setSpChildFadeIn(button);
    }
    restoreBackdrop();
    SongManger::getInstance()->stopAllEffects();
    SongManger::getInstance()->stopMusicBg();
    resetProgressMarks();
    if (data.getIsFirstGame()) data.setFirstGameUnShare(true);
}

// Offers the heart video at the start of a replay when the rules allow it. The count and the sign
// are stored before the dialog opens, so the same run is not offered it twice.
void GameScene::offerExtraHearts()
{
    GameData& data = gameData();
    const play_scene::ExtraHeartsFacts facts{.timesOffered = data.getAddLifePop(),
                                             .offeredThisRun = data.getAddLifePopSign(),
                                             .failsInARow = data.getFailCount(),
                                             .deviceMusic = data.getLocalMusicState(),
                                             .lastStars = mStarCount};
    if (play_scene::offersExtraHearts(facts)) {
        data.setAddLifePop(data.getAddLifePop() + 1);
        data.setAddLifePopSign(true);
        auto* offer = make<GameAddLife>();
        offer->setADCallback([this](Node*) { startHeartVideo(); });
        addToScene(offer, 999);
    }
}

void GameScene::resetProgressMarks()
{
    if (mProgressBar) {
        discard(mProgressBar);
        createProgressBar();
        addStar(); // the marks go back over the new bar
    }
    // Puts the star marks back to their starting state: the three dots and stars are shown, while
    // the crown and the point are hidden until earned.
    for (int i = 1; i <= 3; ++i) {
        if (Node* dot = getChildByName(fmt::format("mStarDian{}", i))) dot->setVisible(true);
        if (Node* star = getChildByName(fmt::format("mStar{}", i))) star->setVisible(true);
    }
    if (Node* crown = getChildByName("mCrown")) crown->setVisible(false);
    if (Node* point = getChildByName("mPoint")) {
        point->setVisible(false);
        point->removeChildByName("mPointPar");
    }
}

void GameScene::addReplayHeartVideoButton()
{
    const Size window = windowSize();
    MySprite* button = kvo_CreateMySprite(
        "bg/block.png", [this] { startHeartVideo(); }, EClickEffect::None);
    // The size is set before the icons are placed, because their positions are fractions of the
    // button's size.
    button->setContentSize({window.width * 0.25f + 10, window.height * 0.25f + 10});
    mVideoLifeBtn = place(*this, button, {.at = {window.width * 7 / 8, window.height * 0.6f}, .depth = 12});
    place(*button, kvo_CreateSprite("bg/icon.png"),
          {.at = perVec(*button, 0.5f, 0.2f), .depth = 1, .name = "mVideoIcon"});
    place(*button, kvo_CreateSprite("bg/line.png"),
          {.at = perVec(*button, 0.5f, 0.5f), .depth = 1, .name = "mLineIcon"});
    place(*button, kvo_CreateSprite("bg/love.png"),
          {.at = perVec(*button, 0.35f, 0.8f) + Vec2{-10, 0}, .depth = 1, .name = "mLoveIcon"});
    place(*button, MultiLangLabelTTF::create("+2", 58, Colour{253, 49, 162}),
          {.at = perVec(*button, 0.75f, 0.8f) + Vec2{-15, 0},
           .anchor = Anchor::Centre,
           .depth = 1,
           .name = "mAddHpCount"});
}

} // namespace kestrune
