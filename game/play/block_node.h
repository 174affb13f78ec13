#pragma once

#include "engine/core/notifications.h"
#include "engine/core/property.h"
#include "engine/graphics/sprite.h"
#include "game/play/block_types.h"

#include <functional>
#include <string>
#include <vector>

namespace kestrune {

class Armature;
class MySprite;
class ParticleSystem;
class SkinUrlModel;
class SongNoteModel;

/// One tile of the play field: an untextured sprite that builds the look of its kind out of child pictures, owns
/// its own touch listener, keeps its judgement, score and hold state, and reports touches through callbacks.
///
/// Its own coordinates: the pictures stand centred on x = 0 with their bottom on y = 0 (a big tile's on x = one
/// lane), and the row places the tile by its bottom centre in the middle of its lane.
///
/// What a player, or the driver's autoplay, needs to know of a tile to play it:
/// - `getBlockType()`: the kind. Start tiles (3, 10) are tapped once the game may start; a diamond (2) is touched.
/// - `needLongPress()`: the tile must be held. It is complete when the bar, which starts at the touch point and rises
///   at `GameData::getBlockMoveSpeed() * getAddSpeed()` points a second, comes within `tile_rules::holdFinishMargin` of
///   the top: hold for `holdSeconds(touchY)` seconds after a touch at height `touchY` of the tile (0 is its foot). Its
///   length in unit rows is `getTilesCount()`, its height in points `getContentSize().height`.
/// - `getBlockMoveDir()`: not `None` for a swipe tile, which counts only once the finger, having touched it, moves
///   more than a point that way (`tile_rules::isSwipeAccepted`).
/// - an oblique tile (11) is followed: `obliquePathX(y)` gives the x of the path's middle at height y of the tile,
///   the hold ends at height `getContentSize().height - 30`, and a finger more than 0.5 s off the path loses it.
/// - `getIsSnowBlock()`: a snow cover must be broken (touched) before the tile below it can be.
/// - `getIsPlayed()`: it has been touched; a played tile takes no further touch.
class BlockNode : public Sprite {
public:
    using TouchBeganCallback = std::function<void(CLICK_EVENT_TYPE)>;
    using TileCallback = std::function<void(BlockNode*)>;
    using PayloadCallback = std::function<void(Object*)>;
    using TouchCheckCallback = std::function<bool(Object*)>;
    using ClickTypeCallback = std::function<CLICK_EVENT_TYPE(Object*)>;

    // Factories: first rows, start and relive-start tiles; classic-chart rows; new-format rows.
    static BlockNode* create(BLOCK_TYPE type);
    static BlockNode* create(SongNoteModel* note, const std::vector<SongNoteModel*>& notes, BLOCK_TYPE type);
    static BlockNode* create(float tilesCount, BLOCK_TYPE type);

    BlockNode(BLOCK_TYPE type, float tilesCount);
    ~BlockNode() override;

    // Look (block_node_view.cpp, block_node_long.cpp, block_node_oblique.cpp)
    /// Builds the look of the kind, once.
    void initView();
    /// "updateStartBtn": a skin to try or to unlock by video changes what the start tile does.
    void updateStartBtn(Object* payload);
    /// The bounding box of the main picture, or zero.
    Size getNormalTitleSize() const;
    /// 8 an extra life, 2 a shield, 0 none. A tile with a prop carries no event goods.
    void addPropSp(int prop);
    void removeSnowBlock();
    /// Removes the hold effects; a relive calls it.
    void removeBgTx();

    // Touch (block_node_touch.cpp)
    void addListener();
    void removeListener();
    /// Point in the tile's own coordinates; the reference node gives the size (the tile passes itself).
    bool isInTouchArea(Vec2 point, const Node& reference) const;
    bool TouchBegin(const Touch& touch);
    void TouchMoved(const Touch& touch);
    void TouchEnded(const Touch& touch);
    void TouchCancelled(const Touch& touch);
    /// Reports an accepted touch: notes, goods, props, the judgement, the hit effect; then `TouchBeginImp`.
    void onTouchBeginCallback(Vec2 point);
    /// Marks the tile played and starts what its kind does. False when a skin trial or video comes first.
    bool TouchBeginImp(Vec2 point);
    /// The skin's hit effect; the flag is not used.
    void clickEventTx(Vec2 point, bool flag);

    /// Kept once set: a second call leaves the first in place.
    void setTouchBeganCallback(TouchBeganCallback callback);
    void setTouchStartCallback(TileCallback callback) { mTouchStartCallback = std::move(callback); }
    void setTouchEndCallback(TileCallback callback) { mTouchEndCallback = std::move(callback); }
    /// Asked with the tile before a touch is claimed: false refuses it. The play field answers false while it is
    /// over, so that no tile takes a touch after the song is lost or done.
    void setTouchCheckCallback(TouchCheckCallback callback) { mTouchCheckCallback = std::move(callback); }
    /// Stored only: the tile reads its own `ClickType`. Answers `None`.
    CLICK_EVENT_TYPE setClickTypeCallback(ClickTypeCallback callback);
    void setLongUpdateCallback(PayloadCallback callback) { mLongUpdateCallback = std::move(callback); }

    // Holding (block_node_long.cpp)
    void initLongBlock();
    /// Builds the hold bar and its top on `node` (the tile, or the hold guide's node).
    void initLongBlockPressNode(Node* node);
    void onLongNoteUpdate(float dt);
    void setUpdateLongBlockOpacity(int opacity);
    /// The reward of a completed hold: 2 points and the notes counted twice.
    void addLongScore();
    /// Adds the judgement's points to the tile's score and answers the total; asked once, at the touch end.
    int getScore();
    bool needLongPress() const;
    /// "notification_BlockLong_update": hands the payload to the long-update callback.
    void updateLongBlock(Object* payload);
    /// Seconds a touch at `touchY` of this tile must be held to complete it, at the current scroll speed.
    float holdSeconds(float touchY) const;

    // Oblique and swipe tiles (block_node_oblique.cpp, block_node_swipe.cpp)
    void initObliqueBlock();
    void onObliqueUpdate(float dt);
    void onObliqueBarUpdate(float dt);
    /// Dims the bars; the float is not used.
    void setObliqueBlockOp(float value, bool done);
    /// The x of the path's middle at height y of the tile; 0 for a tile that is not oblique.
    float obliquePathX(float y) const;
    /// 1 to 4 make a swipe tile; other values are ignored.
    void setBlockMoveDir(CLICK_MOVE_DIR dir);
    CLICK_MOVE_DIR getBlockMoveDir() const { return mMoveDir; }
    void onTouchMoveDir(CLICK_MOVE_DIR dir);
    void onTouchMoveEnd();
    std::vector<float> getBlockObliqueLength() const { return mBlockObliqueLength; }
    void setBlockObliqueLength(std::vector<float> lengths) { mBlockObliqueLength = std::move(lengths); }
    std::vector<int> getBlockObliquePosX() const { return mBlockObliquePosX; }
    void setBlockObliquePosX(std::vector<int> offsets) { mBlockObliquePosX = std::move(offsets); }

    // Guides of the first game (block_node_guide.cpp)
    /// Adds the hand unless there is one; a still hand does not move.
    void showGuideHand(bool still);
    void hideGuideHand();
    /// Posts the hand's window rectangle, so that the play scene can darken the rest.
    void showGuideHandMask();
    void showGuideLongPress();
    void startLongBlockPress();
    void onGuideLongPressUpdate(float dt);

    /// The first argument is ignored.
    void setBlockIndex(int, int index) { mBlockIndex = index; }
    int getBlockIndex() const { return mBlockIndex; }

    // Hooks for special tiles, called at the moments their names give.
    virtual void onSpecialInitView() {}
    virtual void onSpecialTouchBeginImp() {}
    virtual void onSpecialLongNoteUpdate() {}
    virtual void onSpecialTouchEnd() {}

    KESTRUNE_PROPERTY(bool, IsStartBlock);
    KESTRUNE_PROPERTY(bool, IsLongTile);
    KESTRUNE_PROPERTY(int, RowIndex);
    KESTRUNE_PROPERTY(int, ColIndex); ///< lane 0 to 3
    KESTRUNE_PROPERTY(bool, IsPlayed);
    KESTRUNE_PROPERTY(bool, IsCanClick);
    KESTRUNE_PROPERTY(float, TilesCount);               ///< length in unit rows
    KESTRUNE_PROPERTY(float, BlocksFromMultiple, 1.0f); ///< the row's speed multiple
    KESTRUNE_PROPERTY(int, NormalTileNum);              ///< stacked segments; 2 or more is held
    KESTRUNE_PROPERTY(bool, IsHalfBlock);
    KESTRUNE_PROPERTY(float, AddSpeed, 1.0f); ///< speed factor of the hold and oblique updates
    KESTRUNE_PROPERTY(bool, DiamondIsGet);
    KESTRUNE_PROPERTY(BLOCK_TYPE, BlockType);
    KESTRUNE_PROPERTY(CLICK_EVENT_TYPE, ClickType, CLICK_EVENT_TYPE::None); ///< what a touch now would get
    KESTRUNE_PROPERTY(bool, EffectSign);
    KESTRUNE_PROPERTY(bool, IsSnowBlock);
    KESTRUNE_PROPERTY(bool, IsActivityProp); ///< carries an event goods icon
    KESTRUNE_PROPERTY(bool, ResumeSign);
    KESTRUNE_PROPERTY(int, HalloweenSign);
    KESTRUNE_PROPERTY(bool, NewSongJosn);     ///< new-format chart: no side margin on the hit area
    KESTRUNE_PROPERTY(int, BlockMoveNum);     ///< sideways: +1, -1 or 0
    KESTRUNE_PROPERTY(float, BlockMoveSpeed); ///< sideways, points a second
    KESTRUNE_PROPERTY(int, BlockPropNum);
    KESTRUNE_PROPERTY(float, BlockEndPosX);
    KESTRUNE_PROPERTY(float, BlockAniScX, 1.0f); ///< horizontal scale of the hit effect
    KESTRUNE_PROPERTY(bool, IsNewModeGame);

protected:
    void onEnter() override;

private:
    struct Skin {
        int imgId = 1;
        const SkinUrlModel* url = nullptr;
        int picIndex = 1; ///< 2 in the QTE look
    };
    struct Steps {
        int notes = 1;
        int goods = 1;
    };
    struct Oblique {
        std::vector<Weak<Sprite>> bars; ///< bottom first
        std::vector<int> dirs;          ///< 0 straight, 1 left turn, 2 right turn
        std::size_t barIndex = 0;       ///< first bar not yet full
        float offPathTime = 0;
        float leftPad = 0;
        float rightPad = 0;
    };

    std::string picture(std::string_view pattern, int index) const;
    void buildNormalView();
    void buildShortPicture();
    void buildLongNormal();
    void buildStartView(bool relive);
    void buildDiamondView();
    void buildBigView();
    void addEventGoods();
    void addSnowCover();
    void breakSnowCover();
    void countNotes(int times);
    void collectProp();
    void startHold(Vec2 point);
    void startObliqueHold(Vec2 point);
    void completeHold();
    /// Sends the touch end, unless it was sent, and stops the hold.
    void finishHold();
    void sendTouchEnd(bool dimOblique);
    void stopHoldUpdate();
    void crossFade(Object* payload);
    void flyArrow(CLICK_MOVE_DIR dir);
    bool isTouchAllowed() const;

    int mBlockIndex = -1;
    CLICK_MOVE_DIR mMoveDir = CLICK_MOVE_DIR::None;
    std::vector<float> mBlockObliqueLength;
    std::vector<int> mBlockObliquePosX;

    bool mViewInited = false;
    std::string mStartAction; ///< "start", "try" or "video"
    Skin mSkin;
    float mUnitWidth = 0;
    float mUnitHeight = 0;
    Steps mSteps;
    int mScore = 0;
    bool mIsTouched = false;
    bool mIsTouchEnded = false;
    float mStartPicHalfH = 0;
    float mHoldOffset = 0;
    float mHoldY = 0;
    float mGuideBarY = 0;
    Vec2 mTouchPos;
    Vec2 mMoveBeginPos;
    Vec2 mMoveDelta;
    Oblique mOblique;
    bool mListening = false;

    Weak<Sprite> mBlockSp;
    Weak<Sprite> mGuideHandSp;
    Weak<Sprite> mGuideMaskSp;
    Weak<Sprite> mBarSp;
    Weak<Sprite> mBarTopSp;
    Weak<ParticleSystem> mBarPar;
    Weak<ParticleSystem> mBarTopPar;
    Weak<Armature> mBarTopAni;
    Weak<Armature> mClickAni;
    Weak<MySprite> mSnowSp;

    TouchBeganCallback mTouchBeganCallback;
    TileCallback mTouchStartCallback;
    TileCallback mTouchEndCallback;
    PayloadCallback mLongUpdateCallback;
    TouchCheckCallback mTouchCheckCallback;
    ClickTypeCallback mClickTypeCallback;
    Subscriptions mSubscriptions;
};

} // namespace kestrune
