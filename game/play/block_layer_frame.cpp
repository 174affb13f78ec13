/*
 * Advances play one step at a time: startGame opens or resumes it, and updateOne turns the frame
 * time into a distance and passes it to moveRow for the rows in turn. A row that falls out
 * unplayed goes through forgiveMiss in a first game while the allowance lasts, and through missRow
 * otherwise. moveRow returns true when it has settled the step itself, and updateOne then leaves
 * at once. A lost run or an empty field sets mRun.over, upon which endPlay stops play and
 * schedules onGameOver; a field emptied with a first coin reward due goes to setGameMode instead.
 */
#include "game/play/block_layer.h"

#include "engine/io/store.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/play/block_node.h"
#include "game/play/block_row.h"
#include "game/play/play_field_rules.h"
#include "game/play/snow_block_guide.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/layout.h"

#include <fmt/format.h>

// Each frame moves the rows by the frame time, grades them by where they stood, and ends, forgives or spawns.
namespace kestrune {
namespace {

constexpr char newUserStartKey[] = "nu_enter_startgame";
constexpr char customFirstGoldKey[] = "mCustomFirstGold";
constexpr float snowGuideShare = 0.6f; ///< of the height: where the first snow tile stops play
constexpr float gameOverDelay = 0.2f;  ///< seconds
constexpr int guideDepth = 9999;

/// Hides and shows a node three times in 0.8 s, after `delay` seconds.
Action blinks(float delay, Action then = act::call([] {}))
{
    constexpr int times = 3;
    // Three blinks of two halves share 0.8 s, which makes each half about 0.133 s.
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

} // namespace

bool BlockLayer::startGame(float /*unused*/)
{
    if (mRun.running) return false;
    GameData& data = gameData();
    if (mCallbacks.gameStart) {
        // The callback is emptied before it runs, so it fires once and later calls take the resume
        // branch. stopGame also reads the empty callback as the sign that play has begun.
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
    // A step of zero moves no row but grades them and does the other checks at once, without
    // waiting for the next frame.
    updateOne(0);
    return true;
}

// Gives the play time at which the row meets the judge line at its present speed. At play time 10
// and speed 600, a row 300 above the line gives 10.5 and one 300 below gives 9.5. A multiple of
// zero or less counts as 1, and a field that stands still gives the present time.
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
    // Runs from the back because moveRow may erase the row at this index; the rows still to come
    // keep their places. On true, moveRow has already adjusted spawnCursor, so the lines below
    // must not do it again.
    for (std::size_t index = mRows.size(); index-- > 0;)
        if (mRows[index] && moveRow(index, distance, dt, refill)) return;
    mRun.spawnCursor -= distance;
    // Waits until the loop is over and spawnCursor has moved as well; filling inside the loop
    // would change the list it walks.
    if (refill) fillRows();

    if (mRows.empty() || play_field::allRowsPassed(mRun.rowsPassed, mSong.tileTotal)) songComplete();
    if (mRows.empty()) {
        notify(notice::hideCrazeParticle);
        if (mSong.firstCoinReward) {
            // The update stops before the mode changes; setGameMode schedules it again if it goes
            // on to a song and leaves it off for the coin stage.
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

// Sets the rows passed to the total, so that the percentage onGameOver works out is that of a
// whole song.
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
    // Until this fires, mRun.over makes updateOne return at its first line.
    scheduleOnce(gameOverKey, gameOverDelay, [this] { onGameOver(); });
}

// Skips played rows, so a revive does not give touches back to rows that are done with.
void BlockLayer::setRowsListening(bool listening)
{
    for (BlockRow* row : mRows)
        if (row && !row->getIsPlayed()) listening ? row->addBlocksListener() : row->removeBlocksListener();
}

bool BlockLayer::moveRow(std::size_t index, float distance, float dt, bool& refill)
{
    BlockRow& row = *mRows[index];
    // Keeps the row alive to the end of this method, even after it has left both mRows and its
    // parent.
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

    // A collected diamond leaves the list here. Returning true skips the subtraction in updateOne,
    // so spawnCursor is moved by this step's distance on the spot.
    if (row.getBlockType() == BLOCK_TYPE::Diamond && row.getIsDiamondGet()) {
        getDiamondAtc(&row);
        mRows.erase(mRows.begin() + static_cast<std::ptrdiff_t>(index));
        mRun.spawnCursor -= distance;
        return true;
    }

    if (!played) showSnowGuide(row, newY);

    GameData& data = gameData();
    const float blocks = row.getBlocksCount();
    // A row counts as missed once it lies wholly below the window, and only while getShieldTime()
    // is true. With a unit height of 200, a row of one block is missed below -200 and removed
    // below -220, so the miss is handled first. missRow marks the row as played, which keeps the
    // next frame from counting it again.
    if (newY + blocks * mGeometry.unitHeight < 0 && !row.getIsPlayed() && data.getShieldTime()) {
        if (data.getIsFirstGame() && forgiveMiss(row, distance)) return true;
        missRow(row);
    }
    row.setPositionY(newY);

    const bool gone = newY + 1.1f * blocks * mGeometry.unitHeight < 0;
    if (row.getTag() == longRowTag) {
        moveLongRow(index, gone, refill);
        return false;
    }
    if (!gone) return false;
    dropRow(index);
    // A row that leaves asks for a refill unless spawnState is 1. If drainWait is set, the wait
    // ends once 4 rows or fewer remain, and that asks for a refill whatever the state was.
    if (mRows.size() <= 4 && mRun.drainWait) {
        mRun.drainWait = false;
        mRun.spawnState = 2;
        refill = true;
    } else if (mRun.spawnState != 1) {
        refill = true;
    }
    return false;
}

void BlockLayer::showSnowGuide(BlockRow& row, float newY)
{
    BlockNode* first = row.getBlockTitles();
    GameData& data = gameData();
    // In a field 1000 high this lets the guide through once newY falls under 600. The stored flag
    // is set straight after, so the guide comes up once.
    if (static_cast<double>(newY) >= snowGuideShare * static_cast<double>(mGeometry.height) ||
        data.getSnowBlockGuide() || !first || !first->getIsSnowBlock())
        return;
    data.setSnowBlockGuide(true);
    stopGame();
    SnowBlockGuide* guide = SnowBlockGuide::create();
    first->removeSnowBlock();
    if (!guide) return;
    guide->setBlockSize(first->getContentSize());
    // moveRow puts the row at newY only after this call, so the guide is placed by newY and not by
    // the row's present position.
    guide->setBlockPos({windowSize().width * 0.5f + first->getPositionX(), newY});
    addToScene(guide, guideDepth);
}

void BlockLayer::moveLongRow(std::size_t index, bool gone, bool& refill)
{
    const BlockRow& row = *mRows[index];
    const float y = row.getPositionY();
    const float blocks = row.getBlocksCount();
    // Sends the hold time once, when the row comes within 20 of the start height. The latch is
    // cleared when the row is dropped, ready for the next long row.
    if (!mRun.longRowLatch && y <= mGeometry.startHeight + 20) {
        const float seconds = play_field::longRowSeconds(blocks, mGeometry.unitHeight, mRun.moveSpeed);
        notifyFloat(notice::blockLongUpdate, seconds);
        mRun.longRowLatch = true;
    }
    if (y + mGeometry.unitHeight <= mGeometry.startHeight) gameData().setIsStartQTEModelTx(mSong.qteMode);
    // A long row of 4 blocks or more can end the wait while it is still on the field, provided 3
    // rows or fewer remain.
    if (blocks >= 4 && mRows.size() <= 3 && mRun.drainWait) {
        mRun.drainWait = false;
        mRun.spawnState = 2;
    }
    if (!gone) return;
    mRun.longRowLatch = false;
    dropRow(index);
    if (mRun.spawnState != 1) refill = true;
}

void BlockLayer::dropRow(std::size_t index)
{
    // The pointer outlives the erase because moveRow holds a reference to the row.
    BlockRow* row = mRows[index];
    mRows.erase(mRows.begin() + static_cast<std::ptrdiff_t>(index));
    row->removeFromParent();
}

void BlockLayer::missRow(BlockRow& row)
{
    row.removeBlocksListener();
    row.setIsPlayed(true);
    // A missed diamond costs no life and leaves no miss code.
    if (row.getBlockType() == BLOCK_TYPE::Diamond) return;
    // Without a deleteLife callback the miss is survived. When it returns true play goes on, and
    // when it returns false the run ends below.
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
    // setBlokcsOverCallBack later lifts the rows by this much: a missed row of 2 blocks at a unit
    // height of 200 gives 400.
    mBlinkHeight = row.getBlocksCount() * mGeometry.unitHeight;
    row.runAction(blinks(0.2f));
    mRun.over = true;
}

bool BlockLayer::forgiveMiss(BlockRow& row, float distance)
{
    const std::vector<BlockNode*> unplayed = row.getNotPlayedBlockTitles();
    BlockNode* tile = unplayed.empty() ? nullptr : unplayed.front();
    const bool onLong = tile && tile->needLongPress();
    // A reference, so the increment below lands in the member. Long and short tiles have
    // allowances of their own.
    int& forgiven = onLong ? mForgiveness.longForgiven : mForgiveness.shortForgiven;
    if (forgiven >= (onLong ? mForgiveness.longAllowed : mForgiveness.shortAllowed)) return false;
    ++forgiven;

    const float newY = row.getPositionY() - distance * row.getBlocksFromMultiple();
    row.setPositionY(newY);
    // Takes the field back until the missed row is on the judge line, at twice the play speed.
    // With the line at 300, newY at -220 and speed 1000, the lift is 520 and lasts 0.26 s, while
    // playTime goes back by 0.52 s.
    const float lift = getJudgeLine() - newY;
    const float speed = mRun.moveSpeed > 0 ? mRun.moveSpeed : 1;
    const float seconds = lift / (2 * speed);
    for (BlockRow* each : mRows)
        if (each) each->runAction(act::moveBy(seconds, {0, lift}));
    // Subtracts this step's distance too, because updateOne skips its own subtraction after a
    // forgiven miss.
    mRun.spawnCursor += lift - distance;
    mRun.scrolled -= lift;
    mRun.playTime -= static_cast<double>(lift / speed);
    row.removeBlocksListener();
    // The tile may be gone by the time the blinking ends; runForgiven then gets null and simply
    // starts play again.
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
            // Left edge, y, width and height of the tile's area. The tile's x is its right edge,
            // hence the subtraction, and 3 tiles of height 200 give (3 + 1.5) * 200 = 900.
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
    // Undoes the removal in forgiveMiss, once the row has stopped blinking. Play itself is still
    // halted here.
    row.addBlocksListener();
}

} // namespace kestrune
