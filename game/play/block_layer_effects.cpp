/*
 * Adds short-lived sprites and particle systems to the play field, and builds the overlay that
 * covers a paused game. The tile effects take x from the tile's world position and their height
 * from mGeometry.startHeight or the tile's row; as children of the layer they do not follow the
 * row as it scrolls. The overlay is a child of the scene, found again by name. addStartLayer halts
 * what is under way, be it a revive countdown, the coin stage, its delayed start or normal play,
 * and closePauseOverlay tests in the same order to set it going again. mFeedback carries what must
 * outlast a call.
 */
#include "engine/core/director.h"
#include "engine/graphics/particle_system.h"
#include "game/play/block_layer.h"
#include "game/play/block_node.h"
#include "game/play/block_row.h"
#include "game/result/game_relive_dialog_new.h"
#include "game/songs/skins.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/layout.h"

#include "game/events/event_pictures.h"
// The short effects that tiles ask for, the one-time snow effect, and the pause overlay after the background.
namespace kestrune {
namespace {

constexpr float stripSeconds = 2.f / 3;
// Equals the sum of a beam's fade steps, 1/30 + 1/30 + 0.05 + 0.1 = 0.2167 s, so the rise and the
// flicker end together. Change one and the other has to follow.
constexpr float beamSeconds = 13.f / 60;
constexpr float beamRise = 500;
constexpr float frame = 1.f / 30;
constexpr float noteRise = 300;
constexpr int overlayDepth = 999;
constexpr char overlayName[] = "mStartLayer";
constexpr char resultName[] = "overPrompt";
constexpr char vipDialogName[] = "mVipPurchaseDialog";
constexpr char reviveName[] = "relive";

/// A particle system that goes after `seconds`.
ParticleSystem* burst(Node& parent, std::string_view file, Vec2 at, std::string_view name, float seconds)
{
    auto* particles = new ParticleSystem(file);
    particles->releaseLater();
    place(parent, particles, {.at = at, .name = name});
    // Removal hangs on this timer and not on the particle file, so an emitter whose file never
    // stops goes too.
    particles->runAction(act::sequence({act::delay(seconds), act::removeSelf()}));
    return particles;
}

/// The tile's position in the window.
Vec2 worldOf(const BlockNode& tile)
{
    // A tile's position is relative to its row, so the row converts it. A tile without a parent
    // gives its raw position.
    return tile.getParent() ? tile.getParent()->toWorld(tile.getPosition()) : tile.getPosition();
}

} // namespace

// Grows an additive sprite from nothing to 6 times its size in 0.3 s while it dims from 153 to 76,
// then to 10 times in 0.2 s as it fades out.
void BlockLayer::showEffect()
{
    Sprite* flash =
        place(*this, kvo_CreateSprite("gameSc/sy_pic_13.png"), {.at = windowCentre(), .scale = 0, .opacity = 153});
    flash->setBlend(Blend::Additive);
    flash->runAction(act::sequence({act::together({act::scaleTo(0.3f, 6), act::fadeTo(0.3f, 76)}),
                                    act::together({act::scaleTo(0.2f, 10), act::fadeTo(0.2f, 0)}), act::removeSelf()}));
}

void BlockLayer::showBlockAni(BlockNode* tile)
{
    if (!tile) return;
    const float width = windowSize().width;
    // The strip hangs from its right edge, so x moves one unit width right for each lane beyond
    // the first. With getBlockAniScX() of 2 the right edge lies one unit right of the tile's x,
    // and the strip, two units wide, reaches back to one unit left of it.
    const float x = worldOf(*tile).x + mGeometry.unitWidth * (tile->getBlockAniScX() - 1);
    Sprite* strip = place(*this, kvo_CreateSprite("gameSc/sy_pic_15.png"),
                          {.at = {x, mGeometry.startHeight}, .anchor = {1, 0.5f}, .opacity = 200});
    // Scales the picture to the lanes' width: 200 wanted from a picture 100 wide gives 2. A
    // picture of zero width keeps its scale, which avoids a division by zero.
    if (strip->getWidth() > 0) strip->setScaleX(mGeometry.unitWidth * tile->getBlockAniScX() / strip->getWidth());
    strip->runAction(act::sequence({act::fadeOut(stripSeconds), act::removeSelf()}));

    const char* glowName = mSkin.imageId == 6 ? "gameSc/sy_pic_19.png" : "gameSc/sy_pic_16.png";
    Sprite* glow = place(*this, kvo_CreateSprite(glowName), {.at = {width / 2, mGeometry.startHeight + 2}});
    // A window 768 wide gives 0.75. The animation below repeats this value as its x target, so
    // that only the height is squashed, to 0.4.
    const float across = width / 1024;
    glow->setScaleX(across);
    glow->runAction(
        act::sequence({act::together({act::scaleTo(stripSeconds, Vec2{across, 0.4f}), act::fadeOut(stripSeconds)}),
                       act::removeSelf()}));
}

// Two beams rise by 500 side by side in time, the second lighting up one frame step after the
// first, and particles burst at the foot of the same lane.
void BlockLayer::showBlockAniElectric(BlockNode* tile)
{
    if (!tile) return;
    const float x = worldOf(*tile).x + mGeometry.unitWidth * (tile->getBlockAniScX() - 1);
    const Vec2 from{x, mGeometry.startHeight};
    const Vec2 to{x, mGeometry.startHeight + beamRise};
    // Captures by reference, which holds because it is called only inside this method. The sprite
    // starts invisible and goes once both the rise and its own fading are done.
    const auto beam = [&](const char* picture, Action fading) {
        Sprite* sprite = place(*this, kvo_CreateSprite(picture), {.at = from, .anchor = {1, 0.5f}, .opacity = 0});
        if (sprite->getWidth() > 0)
            sprite->setScaleX(mGeometry.unitWidth * tile->getBlockAniScX() / sprite->getWidth());
        sprite->runAction(
            act::sequence({act::together({act::moveTo(beamSeconds, to), std::move(fading)}), act::removeSelf()}));
    };
    beam("gameSc/sy_pic_17.png",
         act::sequence({act::fadeTo(frame, 90), act::delay(frame), act::fadeTo(0.05f, 140), act::fadeTo(0.1f, 0)}));
    beam("gameSc/sy_pic_18.png",
         act::sequence({act::delay(frame), act::fadeTo(frame, 38), act::fadeTo(0.05f, 255), act::fadeTo(0.1f, 0)}));
    // x is the right edge of the covered lanes, so half a unit back is the middle of the rightmost
    // one.
    const Vec2 at{x - mGeometry.unitWidth / 2, mGeometry.startHeight};
    constexpr float particleSeconds = 0.6f;
    if (mSkin.imageId == 2) {
        burst(*this, "plist/Snow_1.plist", at, "crazePar1", particleSeconds);
    } else {
        burst(*this, "plist/fangkuai.plist", at, "crazePar1", particleSeconds);
        burst(*this, "plist/fangkuang.plist", at, "crazePar2", particleSeconds);
    }
}

// Raises a note from 50 below base to 300 above it in 2/3 s. It dims to 76 within the first 0.3 s
// and keeps that opacity until it is removed.
void BlockLayer::showMusicAni(BlockNode* tile)
{
    if (!tile) return;
    const Node* row = tile->getParent();
    // A tile that has no row falls back to 100 above the start height.
    const float base = row ? row->getPositionY() + tile->getHeight() : mGeometry.startHeight + 100;
    const char* picture = tile->getTilesCount() > 1 ? "eggReward/fh_yf2.png" : "eggReward/fh_yf1.png";
    const float x = worldOf(*tile).x - mGeometry.unitWidth / 2 + tile->getBlockEndPosX();
    Sprite* note = place(*this, kvo_CreateSprite(picture), {.at = {x, base - 50}});
    note->runAction(act::sequence(
        {act::together({act::moveTo(stripSeconds, {x, base + noteRise}), act::fadeTo(0.3f, 76)}), act::removeSelf()}));
}

// Takes the same path as showMusicAni, with the picture from eventGoodsPicture() and at depth
// 1000. The two keep their own copies of the rise and fade, so a change to one does not reach the
// other.
void BlockLayer::showVAAni(BlockNode* tile)
{
    if (!tile) return;
    const Node* row = tile->getParent();
    const float base = row ? row->getPositionY() + tile->getHeight() : mGeometry.startHeight + 100;
    const float x = worldOf(*tile).x - mGeometry.unitWidth / 2 + tile->getBlockEndPosX();
    Sprite* goods = place(*this, kvo_CreateSprite(eventGoodsPicture()), {.at = {x, base - 50}, .depth = 1000});
    goods->runAction(act::sequence(
        {act::together({act::moveTo(stripSeconds, {x, base + noteRise}), act::fadeTo(0.3f, 76)}), act::removeSelf()}));
}

void BlockLayer::showSnowBlockPar()
{
    // std::exchange sets the flag and returns its old value, so the first call gets through and
    // later ones stop here for as long as the flag stays set.
    if (std::exchange(mFeedback.snowShown, true)) return;
    discard(mFeedback.snowParticles);
    const Size window = windowSize();
    auto* snow = new ParticleSystem("snowBlock/bk_xxue/bk_xxue.plist");
    snow->releaseLater();
    mFeedback.snowParticles = place(*this, snow, {.at = {window.width / 2, window.height}, .name = "mSnowBlockPar"});

    // Each caption is two labels: a half-transparent black one, 2 lower and one depth behind,
    // forms the shadow of the white one.
    const auto caption = [&](const char* key, float size, float y) {
        place(*this, keyLabel(key, size),
              {.at = {window.width / 2, y - 2}, .depth = 999, .colour = colours::black, .opacity = 122});
        place(*this, keyLabel(key, size), {.at = {window.width / 2, y}, .depth = 1000, .colour = colours::white});
    };
    const float top = window.height * 0.7f;
    caption("special_tile1", 54, top);
    caption("special_tile2", 44, top - 50);
    // Finds the captions by their key prefix, shadows included, and removes them after a second,
    // while the particles stay. The loop walks a copy of the child list, so a change to the real
    // list cannot upset it.
    for (const Ref<Node>& child : std::vector(getChildren()))
        if (auto* label = dynamic_cast<MultiLangLabelTTF*>(child.get());
            label && label->getLocalStringKey().starts_with("special_tile"))
            label->runAction(act::sequence({act::delay(1), act::removeSelf()}));
}

void BlockLayer::onSkinUrlData()
{
    readSkin();
}

void BlockLayer::addStartLayer()
{
    Scene* scene = runningScene();
    // A result or a pause overlay that is already up ends the call, so a repeated pause neither
    // stacks overlays nor overwrites pauseWasRunning.
    if (!scene || scene->getChildByName(resultName) || scene->getChildByName(overlayName)) return;
    const bool vipOpen = scene->getChildByName(vipDialogName) != nullptr;
    auto* revive = scene->getChildByName<GameReliveDialogNew>(reviveName);
    // Must be read before stopGame clears running; closePauseOverlay needs the old value to decide
    // whether play starts again.
    mFeedback.pauseWasRunning = mRun.running;
    // With the purchase dialog open nothing is halted here, yet the overlay still goes up.
    if (!vipOpen) {
        if (revive) {
            revive->stopCountingDown();
        } else if (mGold.phase == 2) {
            suspendGoldStage();
        } else if (mGold.phase == 1) {
            unschedule("delayTimeGoldNew");
        } else if (mRun.running) {
            stopGame();
        } else if (!gameData().getIsStartGame()) {
            // Nothing is under way, so no overlay is shown. When play is halted but the started
            // flag is still set, the overlay does appear.
            return;
        }
    }
    const Size window = windowSize();
    NineSlice* overlay = kvo_CreateScale9Sprite("mask9.png", {3, 3});
    if (!overlay) return;
    overlay->setContentSize(window);
    place(*scene, overlay, {.at = windowCentre(), .depth = overlayDepth, .name = overlayName, .opacity = 100});
    place(*overlay, keyLabel("pause", 65), {.at = perVec(*overlay, 0.5f, 0.6f), .depth = 1, .colour = colours::white});
    Sprite* button = place(*overlay, kvo_CreateSprite(GameData::getBtnStr("showSkin", "/button_playing.png")),
                           {.at = perVec(*overlay, 0.5f, 0.18f), .depth = 10});
    place(*button, keyLabel("revive_continue", 42), {.at = centre(*button), .depth = 1, .colour = colours::white});
    // The overlay belongs to the scene and can outlive this layer, so the listener holds the layer
    // weakly.
    const Weak<BlockLayer> field = this;
    // Claiming the touch in began is what brings the ended call. The listener sits on the overlay,
    // so a tap beside the button closes it too.
    overlay->setTouchListener({.began = [](const Touch&) { return true; },
                               .ended =
                                   [field](const Touch&) {
                                       if (BlockLayer* self = field) self->closePauseOverlay();
                                   }});
}

void BlockLayer::closePauseOverlay()
{
    Scene* scene = runningScene();
    if (scene && !scene->getChildByName(vipDialogName)) {
        if (auto* revive = scene->getChildByName<GameReliveDialogNew>(reviveName)) {
            revive->startCountingDown();
        } else if (mGold.phase == 2) {
            resumeGoldStage();
        } else if (mGold.phase == 1) {
            // The wait starts over at a full second, however much of it had passed before the
            // pause.
            scheduleOnce("delayTimeGoldNew", 1.0f, [this] { delayTimeGoldNew(); });
        } else if (mFeedback.pauseWasRunning) {
            gameData().setIsStartGame(true);
            // With gameStart already used up, startGame takes its other branch: the music resumes
            // and no new play is counted.
            startGame();
        }
    }
    removeFromScene(overlayName);
}

} // namespace kestrune
