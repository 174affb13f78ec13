#include "game/play/block_layer.h"

#include "engine/core/director.h"
#include "engine/io/store.h"
#include "engine/text/bitmap_label.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/play/block_node.h"
#include "game/play/block_row.h"
#include "game/play/play_field_rules.h"
#include "game/play/snow_block_guide.h"
#include "game/songs/skins.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/layout.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

constexpr char firstTouchKey[] = "guide_first_touch";
constexpr char newUserStartKey[] = "nu_enter_startgame";
constexpr char customFirstGoldKey[] = "mCustomFirstGold";
constexpr char gameOverKey[] = "onGameOver";
constexpr int extraRows = 6;           ///< rows spawned beyond those that fit the height
constexpr float snowGuideShare = 0.6f; ///< of the height: where the first snow tile stops play
constexpr float gameOverDelay = 0.2f;  ///< seconds
constexpr int guideDepth = 9999;
constexpr int hintDepth = 1000;
constexpr Colour hintColour{211, 248, 253};

/// Hides and shows a node three times in 0.8 s, after `delay` seconds.
Action blinks(float delay, Action then = act::call([] {}))
{
    constexpr int times = 3;
    constexpr float half = 0.8f / times / 2;
    std::vector<Action> steps{act::delay(delay)};
    for (int blink = 0; blink < times; ++blink) {
        steps.push_back(act::hide());
        steps.push_back(act::delay(half));
        steps.push_back(act::show());
        steps.push_back(act::delay(half));
    }
    steps.push_back(std::move(then));
    return act::sequence(std::move(steps));
}

void eachDescendant(Node& node, const std::function<void(Node&)>& visit)
{
    for (const Ref<Node>& child : std::vector(node.getChildren())) {
        visit(*child);
        eachDescendant(*child, visit);
    }
}

} // namespace

void setChildrenStopActions(Node* node)
{
    if (node) eachDescendant(*node, [](Node& child) { child.stopAllActions(); });
}

void setChildrenOpacity(Node* node, int opacity)
{
    if (node) eachDescendant(*node, [opacity](Node& child) { child.setOpacity(opacity); });
}

BlockLayer* BlockLayer::create(int width, int height, int columns, int visibleRows, bool /*unused*/)
{
    return make<BlockLayer>(width, height, columns, visibleRows);
}

BlockLayer::BlockLayer(int width, int height, int columns, int visibleRows)
{
    GameData& data = gameData();
    mGeometry.width = static_cast<float>(width);
    mGeometry.height = static_cast<float>(height);
    mGeometry.columns = std::max(columns, 1);
    mGeometry.visibleRows = std::max(visibleRows, 1);
    mGeometry.startHeight = static_cast<float>(0.35 * static_cast<double>(mGeometry.height));
    mGeometry.unitWidth = mGeometry.width / static_cast<float>(mGeometry.columns);
    mGeometry.unitHeight = mGeometry.height / static_cast<float>(mGeometry.visibleRows);
    mGeometry.halfUnitHeight = mGeometry.unitHeight * 0.5f;
    mFirstTouchSeen = data.getBoolForKey(firstTouchKey, false);
    data.setBlockUnitWidth(mGeometry.unitWidth);
    data.setBlockUnitHeight(mGeometry.unitHeight);
    data.setStartHeiht(mGeometry.startHeight);

    mSong.record = SongRecordManager::getInstance()->getCurPlaySong();
    mSong.qteMode = mSong.record && GameData::getSongType(mSong.record->getSongType());
    data.setIsAddMoved(speedFactor(mSong.qteMode));
    refreshFirstCoinReward(true);
    data.setIsStartQTEModel(mSong.qteMode);
    data.setIsStartQTEModelTx(mSong.qteMode);
    readSkin();
    mHalloweenOn = data.checkHalloweenOpen() == SeasonOpen && !data.getIsFirstGame();
    mBlinkHeight = mGeometry.unitHeight;
    mGold.spawnHeight = mGeometry.halfUnitHeight;
    data.setIsCurPlaySong(false);
    observeNotifications();
}

BlockLayer::~BlockLayer() = default;

bool BlockLayer::init()
{
    if (!Layer::init()) return false;
    initView();
    return true;
}

void BlockLayer::observeNotifications()
{
    const auto withTile = [this](void (BlockLayer::*handler)(BlockNode*)) {
        return std::function<void(Object*)>(
            [this, handler](Object* tile) { (this->*handler)(dynamic_cast<BlockNode*>(tile)); });
    };
    Subscriptions& on = mSubscriptions;
    on.on(notice::blockRowUpdate, [this] { updataCurPlayBlockRowCount(); });
    on.on(notice::stopGame, [this] { stopGame(); });
    on.on(notice::resumeGame, [this] { resumeGame(); });
    on.on(notice::setGameSongState, [this] { setGameSongState(); });
    on.on(notice::addStartLayer, [this] { addStartLayer(); });
    on.on(notice::blockEffectShow, [this] { showEffect(); });
    on.on(notice::blockPerfectAniShow, withTile(&BlockLayer::showBlockAni));
    on.on(notice::blockElectricAniShow, withTile(&BlockLayer::showBlockAniElectric));
    on.on(notice::blockElectricAniShowTx, [this] { showBlockAniElectricTx(); });
    on.on(notice::musicAniShow, withTile(&BlockLayer::showMusicAni));
    on.on(notice::goodsAniShow, withTile(&BlockLayer::showVAAni));
    on.on(notice::snowBlockParShow, [this] { showSnowBlockPar(); });
    on.on(notice::skinUrlData, [this] { onSkinUrlData(); });
}

void BlockLayer::readSkin()
{
    mSkin.imageId = gameData().getCurSkinImgId();
    const SkinUrlModel* skin = SkinUrlManger::getInstance()->getSkinByID(mSkin.imageId);
    if (!skin) return;
    mSkin.perfect = skin->getPerfectName();
    mSkin.great = skin->getGreatName();
    mSkin.cool = skin->getCoolName();
    mSkin.miss = skin->getMissName();
    mSkin.font = skin->getFountName();
}

float BlockLayer::speedFactor(bool qteMode) const
{
    return play_field::speedFactor(mSong.record != nullptr, mSong.record ? mSong.record->getSongType() : 0, qteMode);
}

void BlockLayer::refreshFirstCoinReward(bool applyTrialRule)
{
    const GameData& data = gameData();
    const SongRecordModel* record = mSong.record;
    mSong.firstCoinReward = record && record->getFirstGetCoinReword();
    if (data.getLocalMusicState()) {
        mSong.firstCoinReward = data.getCustomFirstGold();
        return;
    }
    const bool tried = record && record->getTryNumber() >= 1 && record->getTryCount() < record->getTryNumber();
    if (applyTrialRule && tried && !data.getIsVip()) mSong.firstCoinReward = false;
}

void BlockLayer::readSong()
{
    GameData& data = gameData();
    mSong.song = SongManger::getInstance()->getSong();
    SongModel* song = mSong.song;
    mSong.musicId = song ? song->getID() : 1006;
    if (!song) return;
    trackStartEvent();
    data.setCurSongMethod("other");
    data.setPreviousSongId(song->getID());
    mSong.newFormat = song->getIsNewSongJson();
    mSong.bpm = mSong.newFormat ? song->getNewBPM() : song->getBPM();
    mSong.tileTotal = mSong.newFormat ? song->getTilesNewNum() : song->getTilesNum();
    mSong.feverTile = song->getFeverTile();
    mSong.vbr = song->getIsVBRSong();
    mSong.firstStar = 33;
    mSong.secondStar = 66;
    mSong.rowHeight = play_field::rowHeight(mGeometry.unitHeight, mSong.bpm);
    if (data.getLocalMusicState()) mSong.tileTotal = data.getMyBlockNumber() + 1;
}

void BlockLayer::initView()
{
    readSong();
    const Size window = windowSize();
    const std::string line = "gameSc/wf" + std::to_string(mSkin.imageId) + "_bg_3.png";
    place(*this, kvo_CreateSprite(line),
          {.at = {window.width * 0.5f, mGeometry.startHeight + 18}, .anchor = {0.5f, 1}, .depth = -1, .name = "line"});
    setContentSize({mGeometry.width, mGeometry.height});
    addFirstBlock();
    fillRows();
    if (!mFirstTouchSeen) {
        mFirstTouchSeen = true;
        gameData().setBoolForKey(firstTouchKey, true, false);
        MultiLangLabelTTF* hint = keyLabel("guide_start", 40, {window.width * 0.85f, 0});
        mFeedback.startHint =
            place(*this, hint, {.at = window.at(0.5f, 0.7f), .depth = hintDepth, .colour = hintColour});
    }
    SongManger::getInstance()->palyLoadBgMusic(mSong.musicId);
}

void BlockLayer::fillRows()
{
    const auto wanted = static_cast<std::size_t>(mGeometry.visibleRows + extraRows);
    while (mRows.size() < wanted)
        if (!spawnNext()) break;
}

bool BlockLayer::spawnNext()
{
    const bool spawned = mSong.newFormat ? addNextBlock_New() : addNextBlock();
    if (!spawned) mRun.chartExhausted = true;
    return spawned;
}

bool BlockLayer::startGame(float /*unused*/)
{
    if (mRun.running) return false;
    GameData& data = gameData();
    if (mCallbacks.gameStart) {
        const ObjectCallback started = std::exchange(mCallbacks.gameStart, {});
        started(this);
        if (data.getIsFirstGame() && data.getBoolForKey(newUserStartKey, true)) {
            data.setBoolForKey(newUserStartKey, false, false);
            FirebaseAnalyticsService::getInstance()->trackEvent("NewUser_Start_Game");
        }
        data.setAllPlay(data.getAllPlay() + 1);
        if (data.getLocalMusicState())
            showLocalSong();
        else
            showSong();
    } else {
        showSongTime();
        SongManger::getInstance()->resumeMusicBg();
    }
    // The song is on again: a return from the background must hear it.
    data.setIsStartGame(true);
    mRun.running = true;
    // Scheduled before the first update, so that a halt inside that update holds.
    scheduleUpdate();
    updateOne(0);
    return true;
}

double BlockLayer::getLineTime(const BlockRow& row) const
{
    const float multiple = row.getBlocksFromMultiple() > 0 ? row.getBlocksFromMultiple() : 1;
    if (mRun.moveSpeed <= 0) return mRun.playTime;
    return mRun.playTime + (row.getPositionY() - getJudgeLine()) / (mRun.moveSpeed * multiple);
}

void BlockLayer::updateOne(float dt)
{
    if (mRun.over) return;
    const float distance = mRun.moveSpeed * dt;
    mRun.scrolled += distance;
    mRun.playTime += dt;
    if (!mGold.blocks.empty()) upGBlocks(distance);
    checkParticle();

    bool refill = false;
    for (std::size_t index = mRows.size(); index-- > 0;)
        if (mRows[index] && moveRow(index, distance, dt, refill)) return;
    mRun.spawnCursor -= distance;
    if (refill) fillRows();

    if (mRows.empty() || play_field::allRowsPassed(mRun.rowsPassed, mSong.tileTotal)) songComplete();
    if (mRows.empty()) {
        notify(notice::hideCrazeParticle);
        if (mSong.firstCoinReward) {
            unscheduleUpdate();
            setGameMode(EGAME_MODE::Cleared);
            if (gameData().getLocalMusicState()) {
                store().setBool(customFirstGoldKey, false);
                gameData().setCustomFirstGold(false);
                mSong.firstCoinReward = false;
            }
            if (mCallbacks.progress) mCallbacks.progress(make<CCFloatRef>(100.f));
        } else {
            mRun.over = true;
        }
    }
    if (mRun.over) endPlay();
}

void BlockLayer::songComplete()
{
    mRun.stars = 3;
    if (mCallbacks.stars) mCallbacks.stars(make<CCInt>(3));
    mRun.rowsPassed = static_cast<float>(mSong.tileTotal);
}

void BlockLayer::endPlay()
{
    mRun.running = true;
    stopGame();
    // Nothing is touched after the end: the tiles' touch check refuses too.
    setRowsListening(false);
    scheduleOnce(gameOverKey, gameOverDelay, [this] { onGameOver(); });
}

void BlockLayer::setRowsListening(bool listening)
{
    for (BlockRow* row : mRows)
        if (row && !row->getIsPlayed()) listening ? row->addBlocksListener() : row->removeBlocksListener();
}

bool BlockLayer::moveRow(std::size_t index, float distance, float dt, bool& refill)
{
    BlockRow& row = *mRows[index];
    const Ref<BlockRow> held = &row;
    const float y = row.getPositionY();
    const float multiple = row.getBlocksFromMultiple();
    const float newY = y - distance * multiple;
    const float judgeLine = getJudgeLine();
    const bool played = row.getIsPlayed();
    if (!played) {
        const CLICK_EVENT_TYPE grade = play_field::gradeAt(y, judgeLine, multiple * mSong.rowHeight);
        if (row.getClickType() != grade) row.setClickType(grade);
    }
    row.updateBlockNodeMovePosX(dt, y <= (played ? mGeometry.startHeight : judgeLine));

    if (row.getBlockType() == BLOCK_TYPE::Diamond && row.getIsDiamondGet()) {
        getDiamondAtc(&row);
        mRows.erase(mRows.begin() + static_cast<std::ptrdiff_t>(index));
        mRun.spawnCursor -= distance;
        return true;
    }

    BlockNode* first = row.getBlockTitles();
    GameData& data = gameData();
    if (static_cast<double>(newY) < snowGuideShare * static_cast<double>(mGeometry.height) && !played &&
        !data.getSnowBlockGuide() && first && first->getIsSnowBlock()) {
        data.setSnowBlockGuide(true);
        stopGame();
        SnowBlockGuide* guide = SnowBlockGuide::create();
        first->removeSnowBlock();
        if (guide) {
            guide->setBlockSize(first->getContentSize());
            guide->setBlockPos({windowSize().width * 0.5f + first->getPositionX(), newY});
            addToScene(guide, guideDepth);
        }
    }

    const float blocks = row.getBlocksCount();
    if (newY + blocks * mGeometry.unitHeight < 0 && !row.getIsPlayed() && data.getShieldTime()) {
        if (data.getIsFirstGame() && forgiveMiss(row, distance)) return true;
        missRow(row);
    }
    row.setPositionY(newY);

    const bool gone = newY + 1.1f * blocks * mGeometry.unitHeight < 0;
    if (row.getTag() == longRowTag) {
        if (!mRun.longRowLatch && newY <= mGeometry.startHeight + 20) {
            const float seconds = play_field::longRowSeconds(blocks, mGeometry.unitHeight, mRun.moveSpeed);
            notifyFloat(notice::blockLongUpdate, seconds);
            mRun.longRowLatch = true;
        }
        if (newY + mGeometry.unitHeight <= mGeometry.startHeight) data.setIsStartQTEModelTx(mSong.qteMode);
        if (blocks >= 4 && mRows.size() <= 3 && mRun.drainWait) {
            mRun.drainWait = false;
            mRun.spawnState = 2;
        }
        if (gone) {
            mRun.longRowLatch = false;
            dropRow(index);
            if (mRun.spawnState != 1) refill = true;
        }
        return false;
    }
    if (!gone) return false;
    dropRow(index);
    if (mRows.size() <= 4 && mRun.drainWait) {
        mRun.drainWait = false;
        mRun.spawnState = 2;
        refill = true;
    } else if (mRun.spawnState != 1) {
        refill = true;
    }
    return false;
}

void BlockLayer::dropRow(std::size_t index)
{
    BlockRow* row = mRows[index];
    mRows.erase(mRows.begin() + static_cast<std::ptrdiff_t>(index));
    row->removeFromParent();
}

void BlockLayer::missRow(BlockRow& row)
{
    row.removeBlocksListener();
    row.setIsPlayed(true);
    if (row.getBlockType() == BLOCK_TYPE::Diamond) return;
    const bool alive = mCallbacks.deleteLife ? mCallbacks.deleteLife(1) : true;
    isTouchBeganPerfect(CLICK_EVENT_TYPE::Miss);
    if (BlockNode* tile = row.getBlockTitles()) {
        if (tile->getHalloweenSign() != 0) mHalloweenNumber -= 1;
        gameData().setBlockTilesMissType(play_field::missCode({.type = tile->getBlockType(),
                                                               .moveSpeed = tile->getBlockMoveSpeed(),
                                                               .swipe = tile->getBlockMoveDir(),
                                                               .tilesCount = tile->getTilesCount()}));
    }
    if (alive) return;
    mBlinkHeight = row.getBlocksCount() * mGeometry.unitHeight;
    row.runAction(blinks(0.2f));
    mRun.over = true;
}

bool BlockLayer::forgiveMiss(BlockRow& row, float distance)
{
    const std::vector<BlockNode*> unplayed = row.getNotPlayedBlockTitles();
    BlockNode* tile = unplayed.empty() ? nullptr : unplayed.front();
    const bool onLong = tile && tile->needLongPress();
    int& forgiven = onLong ? mForgiveness.longForgiven : mForgiveness.shortForgiven;
    if (forgiven >= (onLong ? mForgiveness.longAllowed : mForgiveness.shortAllowed)) return false;
    ++forgiven;

    const float newY = row.getPositionY() - distance * row.getBlocksFromMultiple();
    row.setPositionY(newY);
    const float lift = getJudgeLine() - newY;
    const float speed = mRun.moveSpeed > 0 ? mRun.moveSpeed : 1;
    const float seconds = lift / (2 * speed);
    for (BlockRow* each : mRows)
        if (each) each->runAction(act::moveBy(seconds, {0, lift}));
    mRun.spawnCursor += lift - distance;
    mRun.scrolled -= lift;
    mRun.playTime -= static_cast<double>(lift / speed);
    row.removeBlocksListener();
    const Weak<BlockNode> guided = tile;
    row.runAction(blinks(seconds, act::callWithNode([this, guided](Node& node) {
                             runForgiven(static_cast<BlockRow&>(node), guided.get());
                         })));
    stopGame();
    return true;
}

void BlockLayer::runForgiven(BlockRow& row, BlockNode* tile)
{
    if (!tile) {
        startGame();
        return;
    }
    if (tile->needLongPress()) {
        for (BlockNode* each : row.getNotPlayedBlockTitles()) {
            if (!each->needLongPress()) continue;
            const Size size = each->getNormalTitleSize();
            const Vec2 at = each->getParent() ? each->getParent()->toWorld(each->getPosition()) : each->getPosition();
            const std::string hole =
                fmt::format("{:.0f};{:.0f};{:.0f};{:.0f};{}", at.x - size.width, at.y, size.width,
                            (static_cast<float>(each->getNormalTileNum()) + 1.5f) * size.height, 100);
            notify(notice::showGuideMask, make<CCDownLoadRef>(0.f, hole));
            each->showGuideHand(true);
            each->showGuideHandMask();
            each->showGuideLongPress();
        }
    } else {
        tile->showGuideHand(false);
    }
    tile->setIsStartBlock(true);
    tile->setClickType(CLICK_EVENT_TYPE::Perfect);
    row.addBlocksListener();
}

void BlockLayer::reset()
{
    for (BlockRow* row : mRows)
        if (row) row->removeFromParent();
    mRows.clear();
    unscheduleUpdate();
    unschedule(gameOverKey);
    GameData& data = gameData();
    mSong.qteMode = mSong.record && GameData::getSongType(mSong.record->getSongType());
    data.setIsAddMoved(speedFactor(mSong.qteMode));
    data.setIsStartQTEModel(mSong.qteMode);
    data.setIsStartQTEModelTx(mSong.qteMode);
    mGameMode = EGAME_MODE::Normal;
    refreshFirstCoinReward(false);
    mRun = {};
    mCurPercent = 0;
    mEndlessSpeed = 1;
    mEndlessMode = false;
    mParticleSign = false;
    mHalloweenNumber = 0;
    mPerfectNum = mGreatNum = mCollNum = mCurPerfectNumMax = mPerfectNumMax = 0;
    for (Weak<Node>& grade : mFeedback.grades)
        discard(grade);
    discard(mFeedback.combo);
    for (Node* coin : mGold.coins)
        coin->removeFromParent();
    mGold.coins.clear();
    mGold.phase = 0;
    mGold.left = 0;
    mGold.caught = 0;
    mGold.dropped = false;
    mGold.spawnHeight = mGeometry.halfUnitHeight;
    unschedule("addGoldNew");
    unschedule("updateGoldNew");
    unschedule("delayTimeGoldNew");
    if (Sprite* icon = mGold.icon) icon->setVisible(false);
    if (Node* label = mGold.label) label->setVisible(false);
    data.setEffectSign(false);
    data.setIsCurPlaySong(false);
    SongManger::getInstance()->reset();
    addFirstBlock();
    fillRows();
    discard(mFeedback.snowParticles);
    mFeedback.snowShown = false;
}

} // namespace kestrune
