/*
 * Carries a touch on a tile from the first contact to its end. TouchBegin filters it and hands it
 * to onTouchBeginCallback, which counts and judges the tile before TouchBeginImp marks it played
 * and starts a hold. A swipe tile stops after the filter until TouchMoved sees the right move. The
 * handlers share three flags: mIsTouched lets moves and ends through, mIsPlayed refuses further
 * touches, and mIsTouchEnded keeps the end from being sent twice.
 */
#include "engine/graphics/armature.h"
#include "engine/graphics/particle_system.h"
#include "game/platform/function_library.h"
#include "game/play/block_layer.h"
#include "game/play/block_node.h"
#include "game/play/block_node_rules.h"
#include "game/songs/skins.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/device_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/layout.h"

namespace kestrune {

namespace {

constexpr int effectDepth = 999;
constexpr int dimmedOpacity = 60; // a touched tile's picture
constexpr char holdUpdate[] = "onLongNoteUpdate";

/// The field that holds the tile's row, if any.
const BlockLayer* fieldOf(const Node& tile)
{
    for (const Node* node = tile.getParent(); node; node = node->getParent())
        if (const auto* field = dynamic_cast<const BlockLayer*>(node)) return field;
    return nullptr;
}

} // namespace

void BlockNode::addListener()
{
    // A second call leaves the listener in place, so a touch under way keeps its handlers.
    if (getTouchListener()) return;
    TouchListener listener;
    listener.began = [this](const Touch& touch) { return TouchBegin(touch); };
    listener.moved = [this](const Touch& touch) { TouchMoved(touch); };
    listener.ended = [this](const Touch& touch) { TouchEnded(touch); };
    listener.cancelled = [this](const Touch& touch) { TouchCancelled(touch); };
    setTouchListener(std::move(listener));
}

void BlockNode::removeListener()
{
    removeTouchListener();
}

// The first callback stays; later ones are dropped without notice.
void BlockNode::setTouchBeganCallback(TouchBeganCallback callback)
{
    if (!mTouchBeganCallback) mTouchBeganCallback = std::move(callback);
}

// Only stores the callback; the returned None is fixed and is no judgement.
CLICK_EVENT_TYPE BlockNode::setClickTypeCallback(ClickTypeCallback callback)
{
    mClickTypeCallback = std::move(callback);
    return CLICK_EVENT_TYPE::None;
}

bool BlockNode::isTouchAllowed() const
{
    // A played tile, or one whose touch is under way, counts nothing again: a second finger on a held tile would
    // otherwise book its note, judgement and combo twice. Nor does any tile take a touch once the field is over.
    // A swipe tile that was touched but not swiped may be touched again.
    if (mIsPlayed || (mIsTouched && mMoveDir == CLICK_MOVE_DIR::None)) return false;
    // A tile outside any BlockLayer skips this test, and one without a check callback passes the
    // next.
    if (const BlockLayer* field = fieldOf(*this); field && field->isOver()) return false;
    if (mTouchCheckCallback && !mTouchCheckCallback(const_cast<BlockNode*>(this))) return false;
    return true;
}

// Tests a point in the tile's coordinates. For an oblique tile it walks the bars from the bottom,
// takes the first whose top is not below the point and asks for the window at that height; the
// reference gives the size for the other kinds only.
bool BlockNode::isInTouchArea(Vec2 point, const Node& reference) const
{
    if (mBlockType != BLOCK_TYPE::Oblique)
        return tile_rules::isInHitArea(mBlockType, point, reference.getContentSize(), mUnitWidth, mNewSongJosn);
    for (std::size_t i = 0; i < mOblique.bars.size(); ++i) {
        const Sprite* bar = mOblique.bars[i];
        if (!bar || !bar->getChildByName("mObliqueBar")) continue;
        const Rect box = bar->getBoundingBox();
        if (point.y < box.origin.y - tile_rules::obliqueFootReach * mUnitHeight) return false;
        if (point.y > box.origin.y + box.size.height) continue;
        const float percent = (point.y - box.origin.y) / box.size.height * 100;
        const int dir = i < mOblique.dirs.size() ? mOblique.dirs[i] : 0;
        const tile_rules::Window window = tile_rules::obliqueWindow(dir, box.origin.x, box.size.width, percent);
        // The pads widen the window on the side the path heads for when it leaves an edge lane.
        // With lanes 160 wide, a path turning left out of lane 3 has a window from 0 to 161 at its
        // foot, and the left pad of -80 opens it to -80.
        return point.x >= window.centre - window.width / 2 + mOblique.leftPad &&
               point.x <= window.centre + window.width / 2 + mOblique.rightPad;
    }
    return false;
}

bool BlockNode::TouchBegin(const Touch& touch)
{
    if (mBlockType == BLOCK_TYPE::Uncounted) return false;
    if (mBlockType == BLOCK_TYPE::Start && !gameData().getIsStartGame()) return false;
    if (!isTouchAllowed()) return false;
    const Vec2 point = toLocal(touch.location);
    if (!isInTouchArea(point, *this)) return false;
    // Nothing is counted or judged yet. The point is kept because the swipe, if it comes, is
    // played as a tap there.
    if (mMoveDir != CLICK_MOVE_DIR::None) {
        mMoveBeginPos = point;
        mMoveDelta = {};
        mIsTouched = true;
        return true;
    }
    onTouchBeginCallback(point);
    return true;
}

// The order matters: clickEventTx creates the hit effect before TouchBeginImp, whose first oblique
// step moves it onto the path. Kinds outside `judged`, such as Start and Diamond, go straight to
// TouchBeginImp after the notices.
void BlockNode::onTouchBeginCallback(Vec2 point)
{
    GameData& game = gameData();
    if (game.getIsStartQTEModel()) notify(notice::updateBgTx);
    if (game.getIsVibrateEnable()) FunctionLibrary::getInstance()->doShake(25);
    if (mEffectSign) notify(notice::blockEffectShow);
    if (game.getIsStartQTEModelTx()) notify(notice::blockElectricAniShow, this);
    using enum BLOCK_TYPE;
    const bool judged = mBlockType == Normal || mBlockType == Long || mBlockType == Double || mBlockType == Oblique ||
                        mBlockType == Big;
    if (mTouchBeganCallback && judged) {
        constexpr float shortUpTo = 1.5f; // unit rows; longer tiles count their notes while held
        if ((mBlockType == Normal || mBlockType == Double || mBlockType == Big) && mTilesCount <= shortUpTo)
            countNotes(1);
        collectProp();
        if (mClickType == CLICK_EVENT_TYPE::Perfect) notify(notice::blockPerfectAniShow, this);
        // Called through a copy, which stays alive if the callback replaces or clears the member.
        const TouchBeganCallback judge = mTouchBeganCallback;
        judge(mClickType);
        if (!DeviceManager::getInstance()->isLowMemoryDevice()) clickEventTx(point, false);
    }
    TouchBeginImp(point);
}

// Adds notes on each call but goods only once, because the prop picture doubles as the marker and
// is removed on the first count. With 2 notes and 1 good per step, two calls of one step add 4
// notes and 1 good.
void BlockNode::countNotes(int times)
{
    GameData& game = gameData();
    game.setNoteNumberCache(game.getNoteNumberCache() + times * mSteps.notes);
    notify(notice::updateMusicLabel);
    if (!mIsActivityProp) {
        notify(notice::musicAniShow, this);
        return;
    }
    if (!getChildByName("mActivityPropSp")) return;
    removeChildByName("mActivityPropSp");
    game.setNoteNumberDailyChallenge(game.getNoteNumberDailyChallenge() + times * mSteps.goods);
    notify(notice::updateGoodsLabel);
    notify(notice::goodsAniShow, this);
}

// The picture marks an uncollected prop, so a second call does nothing. Numbers other than 8 and 2
// are cleared with no further effect.
void BlockNode::collectProp()
{
    if (!getChildByName("mPropSp")) return;
    removeChildByName("mPropSp");
    constexpr int extraLife = 8;
    constexpr int shield = 2;
    if (mBlockPropNum == extraLife) notify(notice::propAddLife);
    if (mBlockPropNum == shield) {
        gameData().setShieldTime(false);
        notify(notice::showShieldIcon);
    }
    mBlockPropNum = 0;
}

bool BlockNode::TouchBeginImp(Vec2 point)
{
    if (mIsTouched) return true;
    // The `video` and `try` buttons only report the press and leave the tile unplayed, so it can
    // be pressed again; `start` goes on to be played.
    if (mStartAction == "video") {
        notify(notice::skinBtnVideo);
        return false;
    }
    if (mStartAction == "try") {
        notify(notice::skinBtnTry);
        return false;
    }
    if (mStartAction == "start") notify(notice::skinBtnStart);
    GameData& game = gameData();
    if (game.getIsFirstGame() && (mBlockType == BLOCK_TYPE::Start || mIsStartBlock)) notify(notice::hideGuideMask);
    // Set before the hold and the callback below, so a touch arriving from within them is refused
    // by isTouchAllowed.
    mIsPlayed = true;
    mIsTouched = true;
    hideGuideHand();
    unschedule("onGuideLongPressUpdate");
    if (mBlockSp) mBlockSp->removeChildByName("guideLongPress");

    switch (mBlockType) {
    case BLOCK_TYPE::Start:
        if (SongRecordManager::getInstance()->getCurPlaySong() && !game.getFirstTouch()) game.setFirstTouch(true);
        if (mBlockSp) mBlockSp->setOpacity(dimmedOpacity);
        SongManger::getInstance()->playEffect("sfx/startBtn.mp3", false);
        break;
    case BLOCK_TYPE::Diamond: mDiamondIsGet = true; break;
    case BLOCK_TYPE::Oblique: startObliqueHold(point); break;
    default:
        if (tile_rules::isHoldKind(mBlockType)) startHold(point);
        break;
    }
    if (mTouchStartCallback) {
        const TileCallback started = mTouchStartCallback;
        started(this);
    }
    return true;
}

void BlockNode::clickEventTx(Vec2 point, bool)
{
    if (!mSkin.url) return;
    const SkinUrlModel& skin = *mSkin.url;
    const bool qte = gameData().getIsStartQTEModelTx();
    if (!qte && mBlockType == BLOCK_TYPE::Start) return;
    const std::string& singleFile = qte ? skin.getKBlockExportUrl2() : skin.getKBlockExportUrl1();
    const std::string& singleName = qte ? skin.getKBlockExportName2() : skin.getKBlockExportName1();
    const std::string& longFile = qte ? skin.getLBlockExportUrl2() : skin.getLBlockExportUrl1();
    const std::string& longName = qte ? skin.getLBlockExportName2() : skin.getLBlockExportName1();
    const std::string& longParticles = qte ? skin.getLBlockPlistUrl2() : skin.getLBlockPlistUrl1();

    // Tiles of two or more segments show the effect at the touch's height, others at a fixed place
    // on the tile.
    const bool held = mNormalTileNum > 1;
    const std::string& file = held ? longFile : singleFile;
    const std::string& name = held ? longName : singleName;
    if (tile_rules::isNamed(file) && tile_rules::isNamed(name)) {
        armatures::addFile(file);
        auto* hit = make<Armature>(name);
        if (held) {
            place(*this, hit, {.at = {0, point.y}, .depth = effectDepth, .scale = mSkin.imgId == 1 ? 0.7f : 1.0f});
        } else {
            place(*this, hit, {.at = {0, getHeight() / 2}, .depth = effectDepth});
            if (mBlockType == BLOCK_TYPE::Big) {
                hit->setScale(1.8f, 0.65f);
                hit->setPosition({mUnitWidth, mUnitHeight / 2});
            }
            // A tile of half a row gets an effect half as tall.
            if (mTilesCount < 1) hit->setScaleY(mTilesCount);
        }
        if (hit->play("Animation1"))
            mClickAni = hit;
        else
            hit->removeFromParent();
    }
    if (tile_rules::isNamed(longParticles) && mBarTopSp && mNormalTileNum >= 2) {
        Sprite& top = *mBarTopSp;
        const float scale = mSkin.imgId >= 1 && mSkin.imgId <= 3 ? 1.8f : 1.0f;
        // A child of the bar top, so it rises with the hold. For a top 250 high it sits at y 200.
        mBarTopPar = place(top, make<ParticleSystem>(longParticles),
                           {.at = {top.getWidth() / 2, 0.88f * top.getHeight() - 20}, .depth = 1, .scale = scale});
    }
}

void BlockNode::TouchMoved(const Touch& touch)
{
    if (!mIsTouched) return;
    mTouchPos = toLocal(touch.location);
    if (mMoveDir == CLICK_MOVE_DIR::None) return;
    // Uses this event's movement alone, not the distance from mMoveBeginPos: three moves of 0.8
    // points do not add up to a swipe.
    mMoveDelta = touch.delta();
    if (tile_rules::isSwipeAccepted(mMoveDir, mMoveDelta)) {
        // The start has to be played before the end is sent.
        onTouchMoveDir(mMoveDir);
        onTouchMoveEnd();
    }
}

void BlockNode::TouchEnded(const Touch&)
{
    // A swipe tile lifted without its swipe stays open: isTouchAllowed lets it be touched again.
    if (!mIsTouched || mMoveDir != CLICK_MOVE_DIR::None) return;
    if (!mIsTouchEnded && mTouchEndCallback) sendTouchEnd(false);
    if (mBarTopSp) {
        discard(mBarTopPar);
        discard(mBarTopAni);
    }
    stopHoldUpdate();
    removeListener();
}

void BlockNode::TouchCancelled(const Touch&)
{
    if (!mIsTouched || mMoveDir != CLICK_MOVE_DIR::None) return;
    if (!mIsTouchEnded && mTouchEndCallback) sendTouchEnd(mBlockType == BLOCK_TYPE::Oblique);
    stopHoldUpdate();
    removeListener();
}

void BlockNode::sendTouchEnd(bool dimOblique)
{
    if (dimOblique) setObliqueBlockOp(0, false);
    // Set before the callback, so an end triggered from inside it is not sent again.
    mIsTouchEnded = true;
    if (mTouchEndCallback) {
        const TileCallback ended = mTouchEndCallback;
        ended(this);
    }
    discard(mBarPar);
    onSpecialTouchEnd();
}

void BlockNode::stopHoldUpdate()
{
    unschedule(holdUpdate);
}

} // namespace kestrune
