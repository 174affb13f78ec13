#pragma once

// The play field: rows of tiles scroll down to the judge line in time with the music.
//
// Seek factors: the music is put back on the play time after a start, a halt or a revive, times a factor that suits
// the device's decoder. `playSeekFactor()`, `vbrSeekFactor()` and `calibrationSeekFactor()` (for the calibration
// page) in game/play/seek_factors.h read them from the settings; the desktop sets them to 1.
//
// Sync, for whoever plays by itself: rows move by the frame time alone. A row's bottom reaches the judge line at the
// play time `getLineTime(row)`: the time its note sounds in the music plus the rhythm and device offsets, and once the
// music has been sought (0.4 s after a start or a resume) the music is heard at the play time. A touch is graded by
// where the row stood before the frame's move, so touching in the frame whose update leaves
// `getLineTime(row) - getPlayTime()` nearest 0 grades perfect at any frame rate.

#include "engine/core/node.h"
#include "engine/core/notifications.h"
#include "engine/core/property.h"
#include "game/play/block_types.h"

#include <functional>
#include <string>
#include <vector>

namespace kestrune {

class BitmapLabel;
class BlockAttribute;
class BlockNode;
class BlockRow;
class SkinUrlModel;
class SongModel;
class SongRecordModel;
class Sprite;

/// What the play field is doing.
enum class EGAME_MODE : int { Normal = 0, Cleared = 2 };

/// Stops the actions of every descendant of `node`, not of `node` itself.
void setChildrenStopActions(Node* node);
/// Sets one opacity on every descendant of `node`, not on `node` itself.
void setChildrenOpacity(Node* node, int opacity);

class BlockLayer : public Layer {
public:
    using ObjectCallback = std::function<void(Object*)>;

    /// `columns` lanes across `width`, `visibleRows` unit rows up `height`. The last argument is not used.
    static BlockLayer* create(int width, int height, int columns, int visibleRows, bool unused);
    BlockLayer(int width, int height, int columns, int visibleRows);
    ~BlockLayer() override;

    bool init() override;
    /// Reads the song, lays out the judge line and the first rows, and preloads the music.
    void initView();

    // Frame loop: block_layer_frame.cpp
    /// Starts or resumes the rows and the music. False when they were running already.
    bool startGame(float unused = 0);
    void updateOne(float dt);
    void update(float seconds) override { updateOne(seconds); }
    /// Clears the field and builds the start of the same song again.
    void reset();

    // What the owner hears
    void setGameStartCallback(ObjectCallback callback) { mCallbacks.gameStart = std::move(callback); }
    void setGameOverCallback(ObjectCallback callback) { mCallbacks.gameOver = std::move(callback); }
    /// Called with the lives to take; answers whether one is left.
    void setDeleteLifeCallback(std::function<bool(int)> callback) { mCallbacks.deleteLife = std::move(callback); }
    void setReliveLifeCallback(ObjectCallback callback) { mCallbacks.reliveLife = std::move(callback); }
    /// `CCInt`: the score.
    void setUpdateScoreCallback(ObjectCallback callback) { mCallbacks.score = std::move(callback); }
    /// `CCFloatRef`: the percent.
    void setUpdateProgressBarCallback(ObjectCallback callback) { mCallbacks.progress = std::move(callback); }
    /// `CCInt`: the stars.
    void setUpdateStarCountCallback(ObjectCallback callback) { mCallbacks.stars = std::move(callback); }
    void setUpdateCrownCallback(ObjectCallback callback) { mCallbacks.crown = std::move(callback); }
    void setUpdateProgressFrameCallback(ObjectCallback callback) { mCallbacks.progressFrame = std::move(callback); }

    // Spawning: block_layer_spawn.cpp (classic charts), block_layer_spawn_new.cpp (new-format charts)
    /// The start tile's row on the judge line, in `lane`; false when it could not be made.
    bool placeStartRow(int lane);
    bool addFirstBlock();
    /// False when the chart has no note left.
    bool addNextBlock();
    /// The start row of a revive.
    bool addNewStartBlocks();
    /// False when the chart has no block left.
    bool addNextBlock_New();
    struct NewRowShape {
        BLOCK_TYPE kind;
        float length;      ///< of the first tile, in unit rows
        float multiple;    ///< the row's speed
        float tileSpeed;   ///< what a tile adds to it
        float beatsToLine; ///< from where the row spawns
    };
    /// The tiles of a new-format row: one block, or two on the same beat.
    void addNewRowTiles(BlockRow& row, BlockAttribute& block, BlockAttribute* next, const NewRowShape& shape);
    void addBlocks(BlockAttribute* block, BlockNode* tile, BlockRow* row, float beatsToLine);
    /// Runs a sideways moving tile's start `x` (in lanes) forward by the beats its row needs to reach the line.
    void onBlockMovePosX(BlockAttribute* block, BlockNode* tile, float& x, float beatsToLine, float speed);

    // Touches: block_layer_touch.cpp
    void onBlockTouchStarted(BlockNode* tile);
    void isTouchBeganPerfect(CLICK_EVENT_TYPE type);
    void onBlockTouchEnded(BlockNode* tile);
    void getDiamondAtc(BlockRow* row);
    void checkParticle();
    void updataCurPlayBlockRowCount();

    // The end of play: block_layer_end.cpp
    virtual void setGameMode(EGAME_MODE mode);
    void onGameOver(float unused = 0);
    void reliveGame();
    /// True lifts the rows by the missed row's height, so that it shows; false puts them down again.
    void setBlokcsOverCallBack(bool lift);
    /// Pauses the music and the frame loop; does nothing before the song has started.
    void stopGame();
    void resumeGame();
    void setGameSongState();

    // Gold bonus stage: block_layer_gold.cpp
    void delayTimeGoldNew(float unused = 0);
    void addGoldNew(float unused = 0);
    void updateGoldNew(float dt);
    void upGBlocks(float distance);

    // Effects, pause overlay, music: block_layer_effects.cpp, block_layer_music.cpp
    void showEffect();
    void showBlockAni(BlockNode* tile);
    void showBlockAniElectric(BlockNode* tile);
    void showBlockAniElectricTx() {}
    void showMusicAni(BlockNode* tile);
    void showVAAni(BlockNode* tile);
    void showSnowBlockPar();
    void onSkinUrlData();
    void addStartLayer();
    void showSong();
    void showLocalSong();
    /// Puts the music back on the play time, in a moment.
    void showSongTime();
    void trackStartEvent();

    // Accessors
    KESTRUNE_PROPERTY(bool, IsShowFullAd);
    KESTRUNE_PROPERTY(bool, ParticleSign);
    KESTRUNE_PROPERTY(int, HalloweenNumber);
    KESTRUNE_PROPERTY(bool, EndlessMode);
    KESTRUNE_PROPERTY(float, EndlessSpeed, 1);
    KESTRUNE_PROPERTY(int, ProgressType);
    KESTRUNE_PROPERTY(float, CurPercent);
    KESTRUNE_PROPERTY(int, PerfectNum);
    KESTRUNE_PROPERTY(int, GreatNum);
    KESTRUNE_PROPERTY(int, CollNum);
    KESTRUNE_PROPERTY(int, CurPerfectNumMax);
    KESTRUNE_PROPERTY(int, PerfectNumMax);
    KESTRUNE_PROPERTY(bool, AutoClick);
    EGAME_MODE getGameMode() const { return mGameMode; }
    bool getisGoldBlocksOver() const { return mGold.dropped; }
    void setisGoldBlocksOver(bool dropped) { mGold.dropped = dropped; }

    // What tests and the driver read
    /// Seconds of play: the sum of the frame times while the rows run.
    double getPlayTime() const { return mRun.playTime; }
    /// The play time at which the row's bottom reaches the judge line.
    double getLineTime(const BlockRow& row) const;
    float getJudgeLine() const { return mGeometry.startHeight - 0.5f * mGeometry.unitHeight; }
    float getMoveSpeed() const { return mRun.moveSpeed; }
    /// The rows on the field, lowest first.
    const std::vector<BlockRow*>& getRows() const { return mRows; }
    int getScore() const { return mRun.score; }
    int getStarCount() const { return mRun.stars; }
    int getGoldCount() const { return mGold.caught; }
    bool isRunning() const { return mRun.running; }
    bool isOver() const { return mRun.over; }

private:
    static constexpr int longRowTag = 111; ///< the row of a mode switch
    static constexpr char gameOverKey[] = "onGameOver";

    struct Geometry {
        float width = 0;
        float height = 0;
        int columns = 4;
        int visibleRows = 4;
        float startHeight = 0;
        float unitWidth = 0;
        float unitHeight = 0;
        float halfUnitHeight = 0;
    };
    struct SongValues {
        SongModel* song = nullptr;
        SongRecordModel* record = nullptr;
        float bpm = 0;
        int tileTotal = 0;
        int feverTile = 0;
        bool newFormat = false;
        bool vbr = false;
        float rowHeight = 0;
        float firstStar = 33;
        float secondStar = 66;
        bool qteMode = false;
        bool firstCoinReward = false;
        int musicId = 1006;
        bool secondMode = false;
    };
    struct SkinNames {
        int imageId = 1;
        std::string perfect, great, cool, miss, font;
    };
    struct Callbacks {
        ObjectCallback gameStart, gameOver, reliveLife, score, progress, stars, crown, progressFrame;
        std::function<bool(int)> deleteLife;
    };
    /// Everything that `reset` puts back.
    struct RunState {
        bool running = false;
        bool over = false;
        float spawnCursor = 0;
        int rowIndex = 0;
        int tileIndex = 0;
        int rowsSpawned = 0;
        int notesConsumed = 0;
        float lastBeat = 0;
        int depth = 1000;
        float scrolled = 0;
        double playTime = 0; ///< a sum of many frames: a float would drift from the music
        float rowsPassed = 0;
        int score = 0;
        int stars = 0;
        float moveSpeed = 0;
        bool longRowLatch = false;
        bool drainWait = false;
        int spawnState = 0;
        bool chartExhausted = false;
        int combo = 0;
        int diamonds = 0;
        bool goldPending = true;
        bool rowsLifted = false;
    };
    struct Forgiveness {
        int shortForgiven = 0;
        int shortAllowed = 1;
        int longForgiven = 0;
        int longAllowed = 1;
    };
    struct GoldStage {
        int phase = 0; ///< 0 none, 1 scheduled, 2 dropping
        int left = 0;
        int caught = 0;
        bool dropped = false;
        float spawnHeight = 0;
        std::vector<Node*> coins;
        std::vector<Node*> blocks; ///< nothing puts one here
        Weak<Sprite> icon;
        Weak<Node> label;
    };
    struct Feedback {
        Weak<Node> grades[4]; ///< perfect, great, cool, miss
        Weak<BitmapLabel> combo;
        Weak<Node> startHint;
        Weak<Node> snowParticles;
        bool snowShown = false;
        bool pauseWasRunning = false;
    };

    void observeNotifications();
    void readSong();
    void readSkin();
    float speedFactor(bool qteMode) const;
    void refreshFirstCoinReward(bool applyTrialRule);
    /// Spawns while fewer than visibleRows + 6 rows stand; stops at the chart's end.
    void fillRows();
    bool spawnNext();
    /// A long row switches the song between its two speeds, and spawning waits until the rows on screen thin out.
    void switchSpeedAtLongRow();
    void endPlay();
    void dropRow(std::size_t index);
    /// Answers true when the frame ends here.
    bool moveRow(std::size_t index, float distance, float dt, bool& refill);
    /// The first snow tile to come low enough stops play once for its guide.
    void showSnowGuide(BlockRow& row, float newY);
    /// A mode switch's row tells how long it lasts as it reaches the line, and lets spawning go on once it is gone.
    void moveLongRow(std::size_t index, bool gone, bool& refill);
    bool forgiveMiss(BlockRow& row, float distance);
    void runForgiven(BlockRow& row, BlockNode* tile);
    void missRow(BlockRow& row);
    void songComplete();
    void setRowsListening(bool listening);
    void bindChartTile(BlockNode& tile);
    void bindStartTile(BlockNode& tile);
    bool leaveEmptySong();
    void reportProgress();
    void showGrade(CLICK_EVENT_TYPE type);
    void showCombo(Node& perfect);
    void catchCoin(Node& cell);
    void suspendGoldStage();
    void resumeGoldStage();
    void closePauseOverlay();
    float feedbackHeight() const;

    Geometry mGeometry;
    SongValues mSong;
    SkinNames mSkin;
    Callbacks mCallbacks;
    RunState mRun;
    Forgiveness mForgiveness;
    GoldStage mGold;
    Feedback mFeedback;
    EGAME_MODE mGameMode = EGAME_MODE::Normal;
    bool mHalloweenOn = false;
    bool mFirstTouchSeen = false;
    float mBlinkHeight = 0;
    std::vector<BlockRow*> mRows;
    Subscriptions mSubscriptions;
};

} // namespace kestrune
