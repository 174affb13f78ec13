/*
 * Shows one frame over the node's content size: setting a frame resizes the node, and drawing
 * mirrors the transform before handing it to the overridable drawFrame.
 */
#include "engine/graphics/sprite.h"

namespace kestrune {

Sprite::Sprite() : Sprite(SpriteFrame{}) {}

Sprite::Sprite(std::string_view picture) : Sprite(frames::load(picture)) {}

Sprite::Sprite(SpriteFrame frame)
{
    Node::setAnchorPoint(Anchor::Centre);
    setFrame(std::move(frame));
}

void Sprite::setFrame(SpriteFrame frame)
{
    mFrame = std::move(frame);
    setContentSize(mFrame.size());
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld)
{
    if (!mFrame) return;
    Affine flipped = toWorld;
    // Maps x to width - x, so the mirrored picture stays in its box: at width 100, 30 lands on 70.
    if (mFlippedX) flipped = flipped * Affine{.a = -1, .tx = getWidth()};
    if (mFlippedY) flipped = flipped * Affine{.d = -1, .ty = getHeight()};
    drawFrame(renderer, flipped, {getColour(), getDisplayedOpacity(), mBlend});
}

void Sprite::drawFrame(Renderer& renderer, const Affine& toWorld, Paint paint)
{
    renderer.drawPicture(mFrame, toWorld, {{}, getContentSize()}, paint);
}

} // namespace kestrune
