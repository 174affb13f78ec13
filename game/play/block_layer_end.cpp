/*
 * Takes a run through its end and back. onGameOver stores the result and sets goldPending,
 * setGameMode clears the rows and then starts either the coin stage that flag asks for or a song,
 * and reliveGame clears mRun.over so that the same run goes on. stopGame and resumeGame switch the
 * music, the frame update, mRun.running and the started flag in GameData together, since other
 * methods read these to tell a halt from play.
 */
#include "engine/core/director.h"
#include "game/play/block_layer.h"
#include "game/play/block_node.h"
#include "game/play/block_row.h"
#include "game/play/play_field_rules.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"

#include <cmath>

// How play ends, is revived, stopped and resumed.
namespace kestrune {
namespace {

constexpr float goldStageDelay = 1.0f; ///< seconds after the rows are cleared
constexpr float liftSeconds = 0.2f;
constexpr int fullAdAfterGames = 2;

} // namespace

void BlockLayer::setGameMode(EGAME_MODE mode)
{
    mGameMode = mode;
    for (std::size_t index = mRows.size(); index-- > 0;)
        if (mRows[index]) mRows[index]->removeFromParent();
    mRows.clear();
    SongManger::getInstance()->reset();
    if (mRun.goldPending) {
        mRun.goldPending = false;
        // The coins move on their own timers, so the rows' update stops. Phase 1 marks the wait,
        // during which a pause cancels the timer by its key.
        unscheduleUpdate();
        mGold.dropped = false;
        mGold.phase = 1;
        scheduleOnce("delayTimeGoldNew", goldStageDelay, [this] { delayTimeGoldNew(); });
        return;
    }
    showSong();
    scheduleUpdate();
}

void BlockLayer::onGameOver(float /*unused*/)
{
    mRun.running = false;
    mRun.over = true;
    mRun.goldPending = true;
    GameData& data = gameData();
    mIsShowFullAd = data.getCanShowFullCount() > fullAdAfterGames;
    data.setIsStartGame(false);
    // Read before saveBestScore below; afterwards a new best could compare as equal and not count.
    // Without a record the best is 0.
    const int best = mSong.record ? mSong.record->getBestScore() : 0;
    data.setGameOverData(mRun.stars, static_cast<float>(mRun.score), mRun.score > best, mIsShowFullAd, mRun.diamonds,
                         mGold.caught);
    if (mSong.song) {
        SongRecordManager& records = *SongRecordManager::getInstance();
        records.saveBestScore(mSong.song->getID(), mRun.score);
        records.saveBestStarCount(mSong.song->getID(), mRun.stars);
    }
    // Rounds down, so 99.6 percent is reported as 99.
    data.setOverPrecent(std::floor(play_field::progressPercent(mRun.rowsPassed, mSong.tileTotal)));
    data.setEndlessSpeed(mEndlessSpeed);
    if (mCallbacks.gameOver) {
        // Runs a copy, so a callback that replaces or clears mCallbacks.gameOver does not destroy
        // the function being run.
        const ObjectCallback over = mCallbacks.gameOver;
        over(this);
    }
}

// Lifts the rows by mBlinkHeight with an animation, or puts them back at once. rowsLifted keeps a
// call that lowers without an earlier lift from moving anything.
void BlockLayer::setBlokcsOverCallBack(bool lift)
{
    for (std::size_t index = mRows.size(); index-- > 0;) {
        BlockRow* row = mRows[index];
        if (!row) continue;
        if (lift)
            row->runAction(act::moveBy(liftSeconds, {0, mBlinkHeight}));
        else if (mRun.rowsLifted)
            row->setPositionY(row->getPositionY() - mBlinkHeight);
    }
    mRun.rowsLifted = lift;
}

void BlockLayer::reliveGame()
{
    if (!mRun.over) return;
    if (mCallbacks.reliveLife) {
        const ObjectCallback relive = mCallbacks.reliveLife;
        relive(this);
    }
    const float height = windowSize().height;
    for (std::size_t index = mRows.size(); index-- > 0;) {
        BlockRow* row = mRows[index];
        if (!row) continue;
        BlockNode* tile = row->getBlockTitles();
        // Rows already in the window are blanked and marked as played, so moveRow cannot count
        // them as missed again. The setRowsListening call below skips played rows, so the marking
        // has to come first.
        if (row->getPositionY() < height && tile) {
            setChildrenStopActions(row);
            setChildrenOpacity(row, 0);
            row->removeBlocksListener();
            tile->removeBgTx();
            row->setIsPlayed(true);
        } else if (row->getPositionY() < mGeometry.height + mGeometry.unitHeight && tile) {
            tile->stopAllActions();
        }
    }
    mRun.rowsSpawned = 0;
    mRun.over = false;
    // The rows above the window were kept from touches at the end; they play on after the revive.
    setRowsListening(true);
    addNewStartBlocks();
}

void BlockLayer::stopGame()
{
    // While gameStart is still waiting, play has not begun and there is nothing to stop.
    if (mCallbacks.gameStart) return;
    SongManger::getInstance()->pauseMusicBg();
    gameData().setIsStartGame(false);
    unscheduleUpdate();
    mRun.running = false;
}

void BlockLayer::resumeGame()
{
    if (mRun.running) return;
    SongManger& songs = *SongManger::getInstance();
    songs.setBgMusicVolume(1);
    songs.resumeMusicBg();
    mRun.running = true;
    scheduleUpdate();
    gameData().setIsStartGame(true);
}

// Acts only when play is halted while the started flag is still set. startGame sets both and
// stopGame clears both, so neither of them leaves that state behind.
void BlockLayer::setGameSongState()
{
    if (!mRun.running && gameData().getIsStartGame()) SongManger::getInstance()->pauseMusicBg();
}

} // namespace kestrune
