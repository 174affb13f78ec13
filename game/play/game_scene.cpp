/*
 * Builds the layout and HUD of the play scene and keeps them in step with the play field. The
 * constructor takes song, skin and backdrop mode from shared state, init subscribes to the
 * notices, and the children are built when the scene is first entered. From then on the field
 * reports through callbacks, whose loosely typed payloads are unpacked here and turned into
 * changes of score, bar, stars and crown. HUD nodes are held weakly or found again by name, so the
 * update methods check for a missing one first. The score, bar and star builders reuse what
 * already stands when called again.
 */
#include "game/play/game_scene.h"
#include "game/result/game_over_dialog.h"

#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/graphics/armature.h"
#include "engine/graphics/particle_system.h"
#include "engine/text/bitmap_label.h"
#include "game/events/pass_card_manager.h"
#include "game/events/springtime_manager.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/platform/mobile_ads_library.h"
#include "game/play/block_layer.h"
#include "game/play/game_scene_rules.h"
#include "game/play/song_info_dialog.h"
#include "game/songs/skins.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/state/saved_key.h"
#include "game/ui/progress_bar.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

constexpr SavedKey<bool> newUserEnteredGame{"nu_enter_ingame", true};

constexpr char scoreDigits[] = "gameOver/H_js_2.png";
constexpr char progressFill[] = "gameSc/wf1_pic_7.png";
constexpr char starPicture[] = "gameSc/wf1_ic_1.png";
constexpr float fadeWait = 0.35f; // seconds, then a fade of fadeSeconds
constexpr float fadeSeconds = 0.3f;
constexpr int laneCount = 4;

// Ends 0.35 + 0.3 = 0.65 seconds after it starts. The node has to be transparent beforehand, as
// the delay does not hide it.
Action fadeInLater()
{
    return act::sequence({act::delay(fadeWait), act::fadeIn(fadeSeconds)});
}

/// Shows a node again from transparent, after the usual wait.
void fadeInAgain(Node* node)
{
    if (!node) return;
    node->setOpacity(0);
    node->runAction(fadeInLater());
}

/// The movement every star and landing effect plays; an armature without it is taken away.
void playOrDrop(Armature& armature)
{
    // The armature may have lost its parent when this returns, so callers should not touch it
    // afterwards.
    if (!armature.hasMovement("Animation1") || !armature.play("Animation1")) armature.removeFromParent();
}

// A null payload and one of another type both give the fallback, since the cast yields null for
// either.
int intOf(Object* payload, int fallback = 0)
{
    const auto* value = dynamic_cast<CCInt*>(payload);
    return value ? value->value : fallback;
}

} // namespace

int GameScene::drawBackdropMode()
{
    return randomInt(0, 2);
}

// The bounds must stay equal to those in drawBackdropMode; otherwise the mode foretold here is not
// the one drawn, and the loading scene decodes the wrong pictures.
int GameScene::nextBackdropMode()
{
    return nextRandomInt(0, 2);
}

GameScene::GameScene()
{
    GameData& data = gameData();
    data.setGetStarCount(0);
    mMaxLife = play_scene::heartsAtStart(data.getIsFirstGame());
    data.setCurReliveCount(0);
    mSkinImgId = data.getCurSkinImgId();
    mSkinUrl = SkinUrlManger::getInstance()->getSkinByID(mSkinImgId);
    // The loading scene has already foretold this draw. Another random draw put ahead of it, even
    // in this constructor, would change the result and waste the pictures decoded for it.
    mBgMode = drawBackdropMode();
    mCurPlaySong = SongRecordManager::getInstance()->getCurPlaySong();
    data.setIsOpenGameScene(true);
    // Without a current song the look is 1, for which initView also adds the backdrop effect.
    mIsQTEModel = mCurPlaySong ? GameData::getSongType(mCurPlaySong->getSongType()) : 1;
}

void GameScene::prepareResultPictures()
{
    mResultPictures = make<Object>();
    GameOverDialog::preparePictures(*mResultPictures); // for the song's end, which must not wait for them
}

bool GameScene::init()
{
    observeNotices();
    setName("GameScene");
    prepareResultPictures();
    GameData& data = gameData();
    if (data.getIsFirstGame()) {
        data.setFirstGameUnShare(true);
        if (newUserEnteredGame.read()) {
            // Cleared as soon as it has been read, so that later scenes of a first game do not
            // track the event again.
            newUserEnteredGame.write(false);
            FirebaseAnalyticsService::getInstance()->trackEvent("NewUser_Enter_Game");
        }
    }
    data.setNoteNumberCache(0);
    data.setNoteNumberDailyChallenge(0);
    PassCardManager::getInstance()->setCurAddPCRewardNumber(0);
    // The two flags are only switched on here; with no time left they keep the values they had.
    if (data.getDailyChallengeRewardHaveTime() > 0) {
        data.setNoteDouble(true);
        data.setVANoteDouble(true);
    }
    return true;
}

// Runs from init, before onEnter has built any children, so a handler cannot count on the HUD
// being there. The handlers capture the bare scene pointer, which is why the destructor drops the
// subscriptions.
void GameScene::observeNotices()
{
    mSubscriptions.on(notice::blockLongUpdate, [this](Object* seconds) { updateBg(seconds); });
    mSubscriptions.on(notice::updateBgTx, [this] { scaleBgTx(); });
    observeToasts();
    mSubscriptions.on(notice::changeSkin, [this] { changeSkin(); });
    mSubscriptions.on(notice::showCrazeParticle, [this] { showCrazeParticle(); });
    mSubscriptions.on(notice::hideCrazeParticle, [this] { hideCrazeParticle(); });
    mSubscriptions.on(notice::showShieldIcon, [this] { showShieldIcon(); });
    mSubscriptions.on(notice::updateMusicLabel, [this] { updateMusicLable(); });
    mSubscriptions.on(notice::updateGoodsLabel, [this] { updateVALable(); });
    mSubscriptions.on(notice::updateBtnVisible, [this] { updateBtnVisible(); });
    mSubscriptions.on(notice::propAddLife, [this] { propAddLife(); });
    mSubscriptions.on(notice::changeLoginView, [this](Object* shown) { showLoginView(shown); });
    mSubscriptions.on(notice::showGuideMask, [this](Object* rectangle) { showGuideMask(rectangle); });
    mSubscriptions.on(notice::hideGuideMask, [this] { hideGuideMask(); });
}

GameScene::~GameScene()
{
    // Comes first, so that no notice set off by the rest of the teardown reaches a half-destroyed
    // scene.
    mSubscriptions.clear();
    unscheduleAll();
    GameData& data = gameData();
    data.setFirstGameUnShare(false);
    data.setNextPlayLog(false);
    data.setSearchPlay(false);
}

void GameScene::onEnter()
{
    gameData().setBannerAdsVisible(false, "");
    CSceneEx::onEnter();
    // The field doubles as the sign that the scene is built: entering again with the field in
    // place does not add a second HUD.
    if (!mBlockLayer) initView();
}

void GameScene::onExit()
{
    gameData().setHomeEnter(false);
    gameData().setReplayEnter(false);
    CSceneEx::onExit();
}

// Depth decides what covers what, more than the order of the calls: lane lines at 10, the field at
// 11, song panel and heart button at 12, bar and star dots at 20, stars at 21, crown and score at
// 22. Within one depth the later child lies on top.
void GameScene::initView()
{
    SongManger::getInstance()->stopAllEffects();
    createBg();
    if (mIsQTEModel == 1) createBgTx(this);
    addLaneLines();
    addLife(false, {});
    addScoredLable();
    addMusicLable();
    if (SpringtimeManager::getInstance()->checkOpenCollectGoods()) addVALable();
    mSongInfoDialog = place(*this, SongInfoDialog::create(), {.depth = 12, .name = panelName});
    addPlayField();
    GameData& data = gameData();
    if (!data.getIsFirstGame()) {
        // One flag at most is cleared here. With both set, the search flag stays on until the
        // destructor clears it.
        if (data.getNextPlayLog())
            data.setNextPlayLog(false);
        else if (data.getSearchPlay())
            data.setSearchPlay(false);
        addHeartVideoButton();
        skinButton();
    }
    data.setGamePlayTime(static_cast<int>(nowSeconds()));
    data.setIsShowBackGame(false);
}

void GameScene::addLaneLines()
{
    const Size window = windowSize();
    const std::string picture = mSkinImgId == 6 ? "gameSc/wf6_bg_2.png" : "gameSc/wf1_bg_2.png";
    // Four lanes need three lines between them: in a window 640 wide they stand at 160, 320 and
    // 480.
    for (int lane = 1; lane < laneCount; ++lane)
        place(*this, kvo_CreateSprite(picture),
              {.at = {lane * window.width / laneCount, window.height / 2}, .depth = 10, .name = "line"});
}

void GameScene::addPlayField()
{
    const Size window = windowSize();
    BlockLayer* field =
        BlockLayer::create(static_cast<int>(window.width), static_cast<int>(window.height), laneCount, laneCount, true);
    if (!field) return;
    mBlockLayer = field;
    field->setName(fieldName);
    // All callbacks are set before the field is placed, because the scene is already running by
    // then and the field may start working as soon as it joins.
    field->setGameOverCallback([this](Object* payload) { onGameOver(payload); });
    // The one callback whose result goes back to the field.
    field->setDeleteLifeCallback([this](int count) { return deleteGameLife(count); });
    field->setUpdateProgressBarCallback([this](Object* percent) { updateProgressBar(percent); });
    field->setUpdateScoreCallback([this](Object* score) { updateScoredLable(score); });
    field->setUpdateStarCountCallback([this](Object* stars) { updateStar(stars); });
    field->setUpdateCrownCallback([this](Object* level) { updateCrown(level); });
    field->setUpdateProgressFrameCallback([this](Object* frame) { updateProgressFrame(frame); });
    field->setReliveLifeCallback([this](Object* payload) { reliveLife(payload); });
    bindStartCallback();
    place(*this, field, {.depth = 11});
}

void GameScene::bindStartCallback()
{
    if (mBlockLayer) mBlockLayer->setGameStartCallback([this](Object*) { onGameStartCallback(); });
}

void GameScene::addHeartVideoButton()
{
    const Size window = windowSize();
    MySprite* button = kvo_CreateMySprite(
        gameData().getGameBarStr("newgamenbtn/di", 1), [this] { startHeartVideo(); }, EClickEffect::None);
    // Seven eighths of the width is the centre of the rightmost of the four lanes.
    mVideoLifeBtn = place(*this, button, {.at = {window.width * 7 / 8, window.height * 0.55f - 30}, .depth = 12});
    place(*button, kvo_CreateSprite("bg/icon.png"),
          {.at = perVec(*button, 0.5f, 0.4f) + Vec2{0, -10}, .depth = 1, .name = "mVideoIcon", .scale = 0.5f});
    place(*button, kvo_CreateSprite("bg/love2.png"),
          {.at = perVec(*button, 0.35f, 0.65f) + Vec2{-5, -10}, .depth = 1, .name = "mLoveIcon"});
    // The text is fixed and does not follow the number of hearts granted elsewhere, so the two
    // have to be changed together.
    MultiLangLabelTTF* count = MultiLangLabelTTF::create("+2", 40);
    const Colour glow = mSkinImgId == 6 ? Colour{255, 143, 0} : Colour{253, 49, 162};
    count->setShadow({.colour = glow, .offset = {3, 0}, .blur = 3});
    place(*button, count,
          {.at = perVec(*button, 0.75f, 0.65f) + Vec2{-10, -5},
           .anchor = Anchor::Centre,
           .depth = 1,
           .name = "mAddHpCount"});
}

void GameScene::addScoredLable()
{
    // The bar has to exist before the stars and the crown: both take their places from its
    // position and width, and add nothing without it.
    createProgressBar();
    addStar();
    addCrown();
    if (mScoredLable) {
        mScoredLable->setText("0");
    } else {
        const Size window = windowSize();
        mScoredLable =
            place(*this, make<BitmapLabel>("0", DigitStrip{scoreDigits}),
                  {.at = {window.width * 0.5f, window.height * 0.925f + 15}, .depth = 22, .name = scoreName});
    }
    fadeInAgain(mScoredLable);
    // A label hidden earlier would run its fade unseen, as opacity does not undo invisibility.
    mScoredLable->setVisible(true);
    if (mProgressBar) mProgressBar->setVisible(true);
}

void GameScene::updateScoredLable(Object* score)
{
    // Stored even when the label is gone, since getScore reads it. An unusable payload counts as
    // 0.
    mScore = intOf(score);
    if (!mScoredLable) return;
    mScoredLable->setText(std::to_string(mScore));
    // Scores can arrive faster than the 0.2 seconds of the pop. Without the stop, two sequences
    // would pull at the scale at once.
    mScoredLable->stopAllActions();
    mScoredLable->setScale(1);
    mScoredLable->runAction(act::sequence({act::scaleTo(0.1f, 1.3f), act::scaleTo(0.1f, 1.0f)}));
}

void GameScene::createProgressBar()
{
    // A bar that is still there is emptied and faded in again instead of being built twice.
    if (mProgressBar) {
        fadeInAgain(mProgressBar);
        mProgressBar->setPercentage(0);
        return;
    }
    const Size window = windowSize();
    mProgressBar =
        place(*this, kvoUIProgressBar::create(progressFill, gameData().getGameBarStr("newgamenbtn/wf1_pic_8", 0)),
              {.at = {window.width * 0.5f, window.height - 150}, .depth = 20, .name = progressName});
    if (mProgressBar) mProgressBar->setPercentage(0);
}

void GameScene::updateProgressBar(Object* percent)
{
    // A payload of another type leaves the last percentage standing, and the bar is set to that
    // again.
    if (const auto* value = dynamic_cast<CCFloatRef*>(percent)) mProgressPercent = value->value;
    if (!mProgressBar) return;
    mProgressBar->setPercentage(mProgressPercent);
    Node* point = getChildByName("mPoint");
    if (!point || !point->isVisible()) return;
    // Keeps the point from running past the right end of the bar. This is reached only once
    // updateCrown has shown the point.
    mProgressPercent = std::min(mProgressPercent, 100.0f);
    const float width = mProgressBar->getWidth();
    // The bar is centred, so its left edge is added: in a window 640 wide with a bar of 400, 25
    // percent gives 100 + (320 - 200) = 220.
    point->setPositionX(width * mProgressPercent / 100 + (windowSize().width * 0.5f - width * 0.5f));
}

void GameScene::addStar()
{
    if (!mProgressBar) return;
    const Size window = windowSize();
    const float y = mProgressBar->getPositionY();
    const float width = mProgressBar->getWidth();
    const std::string dot = gameData().getGameBarStr("newgamenbtn/wf1_pic_8_3", 0);
    constexpr float marks[] = {0.33f, 0.66f, 1.0f};
    for (int i = 1; i <= 3; ++i) {
        const std::string starName = fmt::format("mStar{}", i);
        const std::string dotName = fmt::format("mStarDian{}", i);
        if (auto* star = getChildByName<Sprite>(starName)) {
            if (auto* oldDot = getChildByName<Sprite>(dotName)) {
                oldDot->setPicture(dot);
                // Added again, so that a bar built since, at the same depth, does not cover it.
                const Ref<Sprite> kept = oldDot;
                // The reference just taken keeps the dot alive between leaving the scene and being
                // added again; the parent's hold ends here.
                oldDot->removeFromParent();
                addChild(oldDot, 20);
            }
            star->setPicture(starPicture);
            star->setOpacity(0);
            // The lit effect carries the star's number as its tag. It is hidden and not removed,
            // so that updateStar can play it again.
            if (Node* lit = star->getChildByTag(i)) lit->setVisible(false);
            continue;
        }
        // With a bar of 400 in a window 640 wide the left edge is at 120, and the marks fall at
        // 252, 384 and 520.
        const Vec2 at{window.width * 0.5f - width * 0.5f + width * marks[i - 1], y};
        place(*this, kvo_CreateSprite(dot), {.at = at, .depth = 20, .name = dotName});
        place(*this, kvo_CreateSprite(starPicture), {.at = at, .depth = 21, .name = starName, .opacity = 0});
    }
}

void GameScene::updateStar(Object* stars)
{
    const auto* count = dynamic_cast<CCInt*>(stars);
    // A payload that is no count is ignored, unlike a count of 0, which is stored below. Outside a
    // running scene nothing is stored either.
    if (!count || !isRunning()) return;
    const int n = count->value;
    gameData().setGetStarCount(n);
    if (n <= 0) return;
    // Only the star of this very number is lit, so the field has to report 1, 2 and 3 in turn to
    // light them all. A number above 3 finds no star and ends here.
    Node* star = getChildByName(fmt::format("mStar{}", n));
    if (!star) return;
    star->runAction(act::scaleTo(0.1f, 1.3f));
    // An effect left from an earlier lighting is shown and replayed, so that effects do not pile
    // up on the star.
    if (auto* lit = star->getChildByTag<Armature>(n)) {
        lit->setVisible(true);
        playOrDrop(*lit);
        return;
    }
    const bool bee = mSkinImgId == 6;
    auto* lit = make<Armature>(bee ? "plist/bee_star.ExportJson" : "plist/wanfa_dj_5_xing.ExportJson",
                               bee ? "bee_star" : "wanfa_dj_5_xing");
    place(*star, lit, {.at = centre(*star), .depth = 999, .tag = n});
    playOrDrop(*lit);
}

// The crown waits hidden at the right end of the bar and the point at the left end, until
// updateCrown shows both.
void GameScene::addCrown()
{
    if (!mProgressBar) return;
    const Size window = windowSize();
    const float y = mProgressBar->getPositionY();
    const float width = mProgressBar->getWidth();
    place(*this, kvo_CreateSprite("endless/crown_s_1.png"),
          {.at = {window.width * 0.5f + width * 0.5f, y}, .depth = 22, .name = "mCrown", .hidden = true});
    place(*this, kvo_CreateSprite("endless/point_1.png"),
          {.at = {window.width * 0.5f - width * 0.5f, y}, .depth = 21, .name = "mPoint", .hidden = true});
}

void GameScene::updateCrown(Object* level)
{
    static constexpr const char* trails[] = {"endless/plist/jdt_tuowei_t.plist", "endless/plist/jdt_tuowei_j.plist",
                                             "endless/plist/jdt_tuowei_y.plist", "endless/plist/jdt_tuowei_t.plist"};
    // The clamp keeps the level a valid index into the four trails and within the numbered
    // pictures; a missing payload counts as level 0.
    const int n = std::clamp(intOf(level), 0, 3);
    if (auto* crown = getChildByName<Sprite>("mCrown")) {
        crown->stopAllActions();
        crown->setPicture(fmt::format("endless/crown_s_{}.png", n));
        crown->setVisible(true);
        crown->setScale(0.9f);
        crown->runAction(act::sequence({act::scaleTo(0.15f, 1.05f), act::scaleTo(0.15f, 1.0f)}));
    }
    if (auto* point = getChildByName<Sprite>("mPoint")) {
        point->setPicture(fmt::format("endless/point_{}.png", n));
        point->setVisible(true);
        // The trail of the previous level goes first, or each change of level would leave one more
        // behind the point.
        point->removeChildByName("mPointPar");
        place(*point, make<ParticleSystem>(trails[n]),
              {.at = perVec(*point, 0.5f, 0.5f) + Vec2{-10, 0}, .name = "mPointPar"});
    }
}

void GameScene::updateProgressFrame(Object* frame)
{
    if (mProgressBar) {
        // Read before the old bar is discarded, as the new one takes over its place.
        const Vec2 at = mProgressBar->getPosition();
        discard(mProgressBar);
        mProgressBar = place(*this,
                             kvoUIProgressBar::create(fmt::format("endless/progressImg_{}.png", intOf(frame)),
                                                      gameData().getGameBarStr("newgamenbtn/wf1_pic_8", 0)),
                             {.at = at, .depth = 20, .name = progressName});
        if (mProgressBar) mProgressBar->setPercentage(0);
    }
    // The marks are hidden and not removed, so addStar still finds them by name.
    for (int i = 1; i <= 3; ++i) {
        if (Node* dot = getChildByName(fmt::format("mStarDian{}", i))) dot->setVisible(false);
        if (Node* star = getChildByName(fmt::format("mStar{}", i))) star->setVisible(false);
    }
}

void GameScene::onGameStartCallback()
{
    MobileAdsLibrary::getInstance()->setIsShowAppOpenAds(false);
    if (mSongInfoDialog) mSongInfoDialog->setVisible(false);
    // On a first game initView adds no heart button, so setSpChildFadeOut has to accept null.
    setSpChildFadeOut(mVideoLifeBtn, 0);
    setSpChildFadeOut(mSkinBtn, 0);
}

} // namespace kestrune
