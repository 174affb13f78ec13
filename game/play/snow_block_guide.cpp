#include "game/play/snow_block_guide.h"

#include "game/play/block_node_rules.h"
#include "game/play/game_scene.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/layout.h"

namespace kestrune {

namespace {

constexpr Colour hintInk{211, 248, 253};
constexpr float copyGrowth = 1.05f; // the copy stands a little larger than the tile

} // namespace

SnowBlockGuide* SnowBlockGuide::create()
{
    auto* guide = make<SnowBlockGuide>();
    if (guide) guide->setBlockPos(windowCentre());
    return guide;
}

void SnowBlockGuide::onEnter()
{
    Layer::onEnter();
    if (mBuilt) return;
    mBuilt = true;
    addModalMask(*this);

    const Size block = mBlockSize;
    const Vec2 at = mBlockPos;
    MySprite* copy = kvo_CreateMySprite(
        tile_rules::snowCoverPicture(gameData().getCurSkinImgId()), [this](MySprite*) { close(); }, EClickEffect::None);
    place(*this, copy,
          {.at = {at.x - block.width / 2, at.y + block.height / 2}, .depth = 999, .size = block * copyGrowth});
    copy->setTouchAreaSize(block * copyGrowth);

    addHint(at.y + block.height + 50);

    Sprite* hand = place(*this, kvo_CreateSprite("loading/hand_L.png"),
                         {.at = {at.x + block.width, at.y - block.height / 2},
                          .anchor = Anchor::BottomRight,
                          .depth = 2000,
                          .scale = 0.8f,
                          .rotation = 30,
                          .opacity = 100});
    hand->runAction(act::loop(
        {act::together({act::scaleTo(0.5f, 1), act::rotateTo(0.5f, 0), act::fadeTo(0.5f, 255)}), act::delay(1),
         act::together({act::scaleTo(0.3f, 1.2f), act::rotateTo(0.3f, 30), act::fadeTo(0.3f, 100)})}));
}

/// Above the tile, across the window; where the play screen's counters reach down beside it, in the room to their
/// right, and a little smaller if it needs that to keep to as few lines.
void SnowBlockGuide::addHint(float y)
{
    constexpr float hintWidth = 0.85f; // of the window
    constexpr float hintSize = 40;
    constexpr float smallestHintSize = 28;
    constexpr float clearance = 12; // from the counters, and from the window's edge
    const Size window = windowSize();
    MultiLangLabelTTF* hint = keyLabel("special_tile3", hintSize, {hintWidth * window.width, 0});
    Vec2 hintAt{window.width / 2, y};
    const auto* scene = dynamic_cast<const GameScene*>(getParent());
    const auto counters = scene ? scene->getCountersBox() : std::nullopt;
    const float halfHeight = hint->getHeight() / 2;
    if (counters && y - halfHeight <= counters->top() + clearance && y + halfHeight >= counters->bottom() - clearance) {
        const float left = counters->right() + clearance;
        const float right = window.width - clearance;
        hint->setDimensions({right - left, 0});
        Label* lines[] = {hint};
        shrinkToHeight(lines, 2 * halfHeight, smallestHintSize);
        hintAt.x = (left + right) / 2;
    }
    place(*this, hint, {.at = hintAt, .depth = 1000, .colour = hintInk});
}

void SnowBlockGuide::close()
{
    notify(notice::resumeGame);
    removeFromParent();
}

} // namespace kestrune
