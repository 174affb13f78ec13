/*
 * Draws one tile of the play field and keeps the state of its look. The constructor takes unit
 * sizes, skin and step sizes from GameData, so these must be set before a tile is made. The view
 * is built later and once only, by initView, either when the tile enters the scene or when its
 * spawner asks for it; what changes the look must be set before that. Each kind has its own
 * builder, and mBlockSp is the picture that later steps measure. In all but the big tile, x = 0 is
 * the tile's middle.
 */
#include "game/play/block_node.h"

#include "engine/core/random.h"
#include "engine/graphics/armature.h"
#include "engine/graphics/particle_system.h"
#include "game/platform/function_library.h"
#include "game/play/block_node_rules.h"
#include "game/songs/chart_models.h"
#include "game/songs/skins.h"
#include "game/state/event_standing.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/layout.h"

#include <fmt/format.h>

namespace kestrune {

namespace {

// The pieces of a long tile count on from this tag: the base has 100, the piece above it 101, and
// so on.
constexpr int pictureTag = 100;
constexpr int pictureDepth = 100;
constexpr int labelDepth = 101;
constexpr int snowDepth = 9999;
constexpr Colour startLabelInk{43, 36, 144};
constexpr Colour reliveLabelInkOnSkin6{141, 49, 18};
constexpr float snowParticleDelay = 0.05f; // seconds after the view, for the play field's one-time snow effect
constexpr std::string_view eventFolder = "ActivityImage";
constexpr float startLabelSize = 46;
// Start labels are placed at this scale, so the first turn of the pulse begins without a jump, and
// fitStartLabel leaves room for it.
constexpr float startPulsePeak = 1.1f;
constexpr float startLabelRoom = 0.88f; // of the tile's width

/// The picture of the current event's goods: prefix, then "_" and the goods type when there is one, then suffix.
std::string eventPicture(std::string_view prefix, std::string_view suffix, const std::string& goodsType)
{
    // "ActivityImage/icon2" with ".png" gives "ActivityImage/icon2.png", and with a goods type "a"
    // it gives "ActivityImage/icon2_a.png".
    return goodsType.empty() ? fmt::format("{}{}", prefix, suffix) : fmt::format("{}_{}{}", prefix, goodsType, suffix);
}

/// Grows to 1.1 times, breathes down to 0.9 and back: how the start label invites a touch.
Action startLabelPulse()
{
    // One breath takes 0.5 + 1 + 0.3 = 1.8 seconds.
    return act::loop({act::scaleTo(0.5f, 0.9f), act::delay(1), act::scaleTo(0.3f, startPulsePeak)});
}

/// Keeps the start label's word within the tile at the top of its pulse. The pulse owns the label's scale, so a
/// long word gets a smaller font instead.
void fitStartLabel(MultiLangLabelTTF& label, float tileWidth)
{
    // The full size is set first, because the label may still have the smaller font of an earlier,
    // longer word and would be measured wrongly.
    label.setFontSize(startLabelSize);
    // A tile 180 wide leaves 0.88 * 180 / 1.1 = 144 for the word at rest. A word 192 wide at size
    // 46 then gets 46 * 144 / 192 = 34.5. Words that fit keep size 46.
    const float widest = startLabelRoom * tileWidth / startPulsePeak;
    if (label.getWidth() > widest) label.setFontSize(startLabelSize * widest / label.getWidth());
}

} // namespace

// With no chart length at hand, a Long tile is two rows high and other kinds one.
BlockNode* BlockNode::create(BLOCK_TYPE type)
{
    return make<BlockNode>(type, type == BLOCK_TYPE::Long ? 2.0f : 1.0f);
}

// Only the note's length is taken; the list of notes is not used. A null note gives one row.
BlockNode* BlockNode::create(SongNoteModel* note, const std::vector<SongNoteModel*>&, BLOCK_TYPE type)
{
    return make<BlockNode>(type, note ? note->getTileLength() : 1.0f);
}

BlockNode* BlockNode::create(float tilesCount, BLOCK_TYPE type)
{
    return make<BlockNode>(type, tilesCount);
}

// Nothing is drawn yet, so the creator can still set the lane, speed, snow and Halloween signs
// before the view is built.
BlockNode::BlockNode(BLOCK_TYPE type, float tilesCount)
{
    GameData& game = gameData();
    mUnitWidth = game.getBlockUnitWidth();
    mUnitHeight = game.getBlockUnitHeight();
    mSkin.imgId = game.getCurSkinImgId();
    mSkin.url = SkinUrlManger::getInstance()->getSkinByID(mSkin.imgId);
    mSteps.notes = game.getNoteDouble() ? 2 : 1;
    mSteps.goods = game.getVANoteDouble() ? 2 : 1;
    // In debug mode the factor multiplies the doubled step as well: a doubled step of 2 with a
    // factor of 5 gives 10.
    if (FunctionLibrary::getInstance()->isDebugMode())
        mSteps.goods *= FunctionLibrary::getInstance()->getActivityCoinMut();
    mBlockType = type;
    mTilesCount = tilesCount;
    mSubscriptions.on(notice::blockLongUpdate, [this](Object* payload) { updateLongBlock(payload); });
    // All tiles hear this notice, but only one with a label named "startGameBlock" acts on it.
    mSubscriptions.on(notice::updateStartBtn, [this](Object* payload) { updateStartBtn(payload); });
}

// Drops calls that are still waiting, such as the snow effect's, when the tile goes before its
// delay has run out.
BlockNode::~BlockNode()
{
    unscheduleAll();
}

void BlockNode::onEnter()
{
    Sprite::onEnter();
    initView();
    addListener();
}

// Skin 3 with index 2 turns "gameSc/wf{}_pic_{}.png" into "gameSc/wf3_pic_2.png". The pattern is
// checked only at run time, so it must be a valid format with no more than two fields.
std::string BlockNode::picture(std::string_view pattern, int index) const
{
    return fmt::format(fmt::runtime(pattern), mSkin.imgId, index);
}

// The flag is set before building, so both onEnter and addBlocks may call this and the view is
// still built once. Kinds without a builder get no picture here but still pass through
// onSpecialInitView.
void BlockNode::initView()
{
    if (mViewInited) return;
    mViewInited = true;
    switch (mBlockType) {
    case BLOCK_TYPE::Normal:
    case BLOCK_TYPE::Double: buildNormalView(); break;
    case BLOCK_TYPE::Diamond: buildDiamondView(); break;
    case BLOCK_TYPE::Start: buildStartView(false); break;
    case BLOCK_TYPE::Long: initLongBlock(); break;
    case BLOCK_TYPE::ReliveStart: buildStartView(true); break;
    case BLOCK_TYPE::Oblique: initObliqueBlock(); break;
    case BLOCK_TYPE::Big: buildBigView(); break;
    default: break;
    }
    onSpecialInitView();
}

// Start tiles

void BlockNode::buildStartView(bool relive)
{
    // A start tile follows the mode that was handed on when a long tile ended. Chart tiles use
    // getIsStartQTEModel instead, which already changes when a long row is spawned.
    mSkin.picIndex = gameData().getIsStartQTEModelTx() ? 2 : 1;
    mIsStartBlock = true;
    setContentSize({mUnitWidth, mUnitHeight});
    Sprite* pic = kvo_CreateSprite(picture("gameSc/wf{}_pic_{}.png", mSkin.picIndex));
    const Size unscaled = pic->getContentSize();
    place(
        *this, pic,
        {.at = {0, 0}, .anchor = Anchor::BottomCentre, .depth = pictureDepth, .name = "startBlock", .tag = pictureTag});
    // A picture without a size keeps its scale, since dividing by its width or height would give
    // no usable one.
    if (unscaled.width > 0 && unscaled.height > 0)
        pic->setScale(mUnitWidth / unscaled.width, mUnitHeight / unscaled.height);
    mBlockSp = pic;
    const bool firstGame = gameData().getIsFirstGame();
    if (!relive) {
        mStartPicHalfH = unscaled.height / 2;
        // In the first game a pale band of half the tile's height pulses over the start tile, from
        // opacity 51 to 128 and back, to draw the player's eye. The hand is added further down,
        // after the label.
        if (firstGame) {
            Sprite* mask = place(*this, kvo_CreateSprite("white_mask.png"),
                                 {.at = {0, getHeight() / 2},
                                  .anchor = Anchor::Centre,
                                  .depth = pictureDepth,
                                  .size = {mUnitWidth, mUnitHeight / 2},
                                  .opacity = 51});
            mask->runAction(act::loop({act::fadeTo(0.5f, 128), act::delay(1), act::fadeTo(0.3f, 51)}));
            mGuideMaskSp = mask;
        }
    }
    MultiLangLabelTTF* label = keyLabel("Star_game", startLabelSize);
    fitStartLabel(*label, mUnitWidth);
    const int skin = mSkin.imgId;
    const Colour ink = relive ? (skin == 6 ? reliveLabelInkOnSkin6 : startLabelInk)
                              : (skin == 5 || skin == 6 || skin == 9 || skin == 10 ? colours::white : startLabelInk);
    // The revive label gets no name, so updateStartBtn does not find it and leaves a revive tile
    // as it is.
    if (relive)
        place(*this, label,
              {.at = {0, unscaled.height / 2},
               .anchor = Anchor::BottomCentre,
               .depth = labelDepth,
               .scale = startPulsePeak,
               .colour = ink});
    else
        place(*this, label,
              {.at = {0, getHeight() / 2},
               .anchor = Anchor::Centre,
               .depth = labelDepth,
               .name = "startGameBlock",
               .scale = startPulsePeak,
               .colour = ink});
    label->runAction(startLabelPulse());
    if (!relive && firstGame) showGuideHand(false);
}

// A payload sets what the start tile offers; a call without one presses the tile. The press works
// only after an offer was set, and the offer is cleared before TouchBeginImp, so a second empty
// notice does not press again.
void BlockNode::updateStartBtn(Object* payload)
{
    auto* label = getChildByName<MultiLangLabelTTF>("startGameBlock");
    if (!label) return;
    if (!payload) {
        if (mStartAction.empty()) return;
        mStartAction.clear();
        TouchBeginImp({0, 0});
        return;
    }
    // A payload that is not a CCInt counts as 0 and gives the plain start. 2 means "try" and 3
    // means "video", and both show the video badge.
    const auto* value = dynamic_cast<CCInt*>(payload);
    const int v = value ? value->value : 0;
    const bool badge = v == 2 || v == 3;
    mStartAction = v == 2 ? "try" : v == 3 ? "video" : "start";
    label->updateView(v == 2 ? "Try" : "Star_game");
    fitStartLabel(*label, mUnitWidth);
    if (!mBlockSp) return;
    const float halfHeight = mBlockSp->getContentSize().height / 2;
    constexpr float badgeShift = -25;
    // With a picture 200 high the label stands at 100, or at 75 when the badge needs room above
    // it; the badge itself stands at 175.
    label->setPosition({0, (badge ? badgeShift : 0) + halfHeight});
    // The badge is made at the first payload, even if it is not wanted yet, and from then on only
    // shown or hidden.
    auto* video = getChildByName<Sprite>("mStartGameBlockVideo");
    if (!video)
        video = place(*this, kvo_CreateSprite("showSkin/v.png"),
                      {.at = {0, halfHeight + 75},
                       .anchor = Anchor::BottomCentre,
                       .depth = labelDepth,
                       .name = "mStartGameBlockVideo"});
    video->setVisible(badge);
}

// Normal tiles

void BlockNode::buildNormalView()
{
    mSkin.picIndex = gameData().getIsStartQTEModel() ? 2 : 1;
    setContentSize({mUnitWidth, std::max(1.0f, mTilesCount) * mUnitHeight});
    constexpr float longFrom = 1.5f; // unit rows
    if (mTilesCount < longFrom)
        buildShortPicture();
    else
        buildLongNormal();
    addEventGoods();
    if (mIsSnowBlock) addSnowCover();
}

void BlockNode::buildShortPicture()
{
    const std::string name =
        mHalloweenSign != 0 ? std::string("gameSc/pup_k.png") : picture("gameSc/wf{}_pic_{}.png", mSkin.picIndex);
    Sprite* pic = kvo_CreateSprite(name);
    const Size unscaled = pic->getContentSize();
    // A picture shorter than a row is centred in it: at 0.5 rows and a unit height of 200 it is
    // 100 high and raised by 50.
    const float raise = mTilesCount < 1 ? mUnitHeight * (1 - mTilesCount) / 2 : 0;
    place(*this, pic,
          {.at = {0, raise}, .anchor = Anchor::BottomCentre, .depth = pictureDepth, .name = "pt", .tag = pictureTag});
    if (unscaled.width > 0 && unscaled.height > 0)
        pic->setScale(mUnitWidth / unscaled.width, mUnitHeight * mTilesCount / unscaled.height);
    mBlockSp = pic;
}

// Stacks a base, middle pieces and a tail, then adds the hidden parts of the hold bar. Pieces
// overlap from below, since depth falls by one with each step up. The base itself is transparent
// and carries the visible bottom picture as its child; mBlockSp points to it.
void BlockNode::buildLongNormal()
{
    const int index = mSkin.picIndex;
    Sprite* base = kvo_CreateSprite(picture("gameSc/wf{}_pic_{}.png", index));
    const float baseWidth = base->getWidth();
    const float xScale = baseWidth > 0 ? mUnitWidth / baseWidth : 1;
    place(*this, base,
          {.at = {0, 0}, .anchor = Anchor::BottomCentre, .depth = pictureDepth, .tag = pictureTag, .opacity = 0});
    base->setScaleX(xScale);
    mBlockSp = base;
    place(*base, kvo_CreateSprite(picture("gameSc/wf{}_pic_{}_1.png", index)),
          {.at = centre(*base), .depth = pictureDepth, .name = "file"});

    const std::string middle = picture("gameSc/wf{}_pic_{}_2.png", index);
    const float segment = frames::load(middle).size().height;
    const tile_rules::Stack stack = tile_rules::longStack(mUnitHeight, mTilesCount, segment, true);
    mNormalTileNum = stack.segments;
    // If the middle picture has no height, the pieces are set one unit height apart, so they do
    // not all fall on the same spot.
    const float step = segment > 0 ? segment : mUnitHeight;
    const float baseY = base->getPositionY();
    int top = 1;
    // With 4 segments and a step of 200, middle pieces stand 200 and 400 above the base and the
    // tail 600 above it. Below three whole segments there is no middle piece, and the tail sits
    // one step up.
    if (stack.whole >= 3) {
        for (int i = 1; i <= mNormalTileNum - 2; ++i) {
            Sprite* piece = place(*this, kvo_CreateSprite(middle),
                                  {.at = {0, i * step + baseY},
                                   .anchor = Anchor::BottomCentre,
                                   .depth = pictureDepth - i,
                                   .tag = pictureTag + i});
            if (piece->getWidth() > 0) piece->setScaleX(mUnitWidth / piece->getWidth());
        }
        top = mNormalTileNum - 1;
    }
    Sprite* tail = place(*this, kvo_CreateSprite(picture("gameSc/wf{}_pic_{}_3.png", index)),
                         {.at = {0, top * step + baseY},
                          .anchor = Anchor::BottomCentre,
                          .depth = pictureDepth - top,
                          .tag = pictureTag + top});
    // The tail takes up what is left of the tile's length by its vertical scale; with fewer than
    // two whole segments it keeps its own height.
    tail->setScale(xScale, stack.whole < 2 ? 1 : stack.topScale());

    // This call makes the children that are looked up by name just below, so it must come first.
    // They stay hidden, and a child that is not found is passed over.
    initLongBlockPressNode(this);
    mBarSp = getChildByName<Sprite>("pBar");
    mBarTopSp = getChildByName<Sprite>("pBarTop");
    if (mBarSp) mBarSp->setVisible(false);
    if (mBarTopSp) mBarTopSp->setVisible(false);
    if (mBarTopSp) mBarTopAni = mBarTopSp->getChildByName<Armature>("pBarFinishAnim");
    // Without skin data, or without a named particle file, the tile has no bar particles and
    // mBarPar is not set here.
    if (!mSkin.url) return;
    const bool qte = gameData().getIsStartQTEModel();
    const std::string& particles = qte ? mSkin.url->getLBlockBarPlist2() : mSkin.url->getLBlockBarPlist1();
    if (!tile_rules::isNamed(particles)) return;
    auto* bar = make<ParticleSystem>(particles);
    // It shows from the touch on, when the hold starts.
    mBarPar = place(*this, bar,
                    {.at = {0, base->getContentSize().height / 2}, .depth = 110, .name = "pBarTx", .hidden = true});
}

// There are no goods in the player's first game or while no event is open. Otherwise a draw
// decides, together with the game mode, so mIsNewModeGame must be set before the view is built.
void BlockNode::addEventGoods()
{
    if (gameData().getIsFirstGame() || !currentEventStanding().open) return;
    mIsActivityProp = tile_rules::carriesGoods(randomInt(0, 100), mIsNewModeGame);
    if (!mIsActivityProp) return;
    const std::string goodsType; // the current event names no goods type of its own
    if (mTilesCount < 1.5f && !goodsType.empty() && mBlockSp)
        mBlockSp->setFrame(frames::load(eventPicture(fmt::format("{}/block", eventFolder), ".png", goodsType)));
    // Measured from the tile's bottom with a unit height of 200: a tile of 0.5 rows has its icon
    // at 100, the middle of its raised picture, and a tile of 2 rows at 1.75 * 200 = 350, near its
    // top.
    const float y = mTilesCount < 1 ? mUnitHeight / 2 : mUnitHeight * (mTilesCount - 0.25f);
    place(*this, kvo_CreateSprite(eventPicture(fmt::format("{}/icon2", eventFolder), ".png", goodsType)),
          {.at = {0, y},
           .anchor = Anchor::Centre,
           .depth = pictureDepth,
           .name = "mActivityPropSp",
           .scale = 1.5f,
           .opacity = 210});
}

// An older cover is taken away first, so a tile has one cover at most. The cover is 5% larger than
// the tile and lies above its other parts, and its touch area is set to its full size.
void BlockNode::addSnowCover()
{
    if (mSnowSp) mSnowSp->removeFromParent();
    MySprite* cover = kvo_CreateMySprite(
        tile_rules::snowCoverPicture(mSkin.imgId), [this](MySprite*) { breakSnowCover(); }, EClickEffect::None);
    cover->setCalledBegin();
    place(*this, cover,
          {.at = {0, getHeight() / 2}, .anchor = Anchor::Centre, .depth = snowDepth, .size = getContentSize() * 1.05f});
    cover->setTouchAreaSize(cover->getContentSize());
    mSnowSp = cover;
    scheduleOnce(notice::snowBlockParShow, snowParticleDelay, [] { notify(notice::snowBlockParShow); });
}

// Runs from the cover's own callback, so the cover is only hidden here; removeSnowBlock takes it
// out of the tile.
void BlockNode::breakSnowCover()
{
    if (!mSnowSp) return;
    mSnowSp->setVisible(false);
    auto* burst = make<ParticleSystem>("snowBlock/yxk_tx_1_1/yxk_tx_1_1.plist");
    place(*this, burst, {.at = {0, getHeight() / 2}, .depth = snowDepth + 1, .name = "breakPar"});
}

void BlockNode::removeSnowBlock()
{
    if (MySprite* cover = mSnowSp) cover->removeFromParent();
    mSnowSp = nullptr;
}

// Diamonds, big tiles, props

void BlockNode::buildDiamondView()
{
    setContentSize({mUnitWidth, mUnitHeight * mTilesCount});
    mBlockSp = place(*this, kvo_CreateSprite("gameSc/sy_ic_2.png"),
                     {.at = {0, getHeight() / 2},
                      .anchor = Anchor::Centre,
                      .depth = pictureDepth,
                      .name = "diamondBlock",
                      .tag = pictureTag});
}

// A big tile is two lanes wide and one row high, with its picture centred at x = mUnitWidth. With
// units of 180 by 200 the picture is scaled to 324 by 120. It counts as one segment whatever
// length it was created with.
void BlockNode::buildBigView()
{
    mNormalTileNum = 1;
    const bool qte = gameData().getIsStartQTEModel();
    mSkin.picIndex = qte ? 2 : 1;
    setContentSize({2 * mUnitWidth, mUnitHeight});
    Sprite* pic = kvo_CreateSprite(qte ? "newblock/wf1_pic_heng2.png" : "newblock/wf1_pic_heng1.png");
    const Size unscaled = pic->getContentSize();
    place(*this, pic, {.at = {mUnitWidth, mUnitHeight / 2}, .depth = pictureDepth, .name = "pt", .tag = pictureTag});
    constexpr float widthShare = 0.9f;
    constexpr float heightShare = 0.5f * 1.2f;
    if (unscaled.width > 0 && unscaled.height > 0)
        pic->setScale(2 * mUnitWidth * widthShare / unscaled.width, mUnitHeight * heightShare / unscaled.height);
    mBlockSp = pic;
    mBlockAniScX = 2.0f;
    mBlockEndPosX = mUnitWidth * 0.5f;
}

// A prop takes the place of event goods: their icon is removed and the flag cleared. Prop 0
// changes nothing but the stored number. A number without a picture gets an empty marker and still
// clears the goods.
void BlockNode::addPropSp(int prop)
{
    mBlockPropNum = prop;
    if (prop == 0) return;
    constexpr int extraLife = 8;
    constexpr int shield = 2;
    const float middle = mUnitHeight / 2;
    Sprite* marker = prop == extraLife ? kvo_CreateSprite("newblock/jt_3.png")
                     : prop == shield  ? kvo_CreateSprite("newblock/jt_2.png")
                                       : make<Sprite>();
    const Vec2 at = prop == extraLife ? Vec2{-15, middle + 15} : Vec2{0, middle};
    place(*this, marker, {.at = at, .anchor = Anchor::Centre, .depth = labelDepth, .name = "mPropSp"});
    removeChildByName("mActivityPropSp");
    mIsActivityProp = false;
}

// This is the size on screen, with the picture's scale, and it is empty until the view is built.
// For a long normal tile it covers only the base piece, not the whole stack.
Size BlockNode::getNormalTitleSize() const
{
    return mBlockSp ? mBlockSp->getBoundingBox().size : Size{};
}

// The particles of the bar go in any case. The effects at the bar's top and the click animation
// are dropped only when the tile has a bar top.
void BlockNode::removeBgTx()
{
    discard(mBarPar);
    if (!mBarTopSp) return;
    discard(mBarTopPar);
    discard(mBarTopAni);
    discard(mClickAni);
}

} // namespace kestrune
