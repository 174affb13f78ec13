#include "engine/text/label.h"

#include "engine/core/director.h"
#include "engine/graphics/renderer.h"
#include "engine/text/text_block.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

/// Moves upright text by less than a pixel, so that its pixels are the window's.
Affine onPixelGrid(Affine toWorld, Vec2 corner, const Viewport& viewport)
{
    if (toWorld.b != 0 || toWorld.c != 0) return toWorld;
    const Affine toPixels = viewport.designToPixels();
    const Vec2 pixel = toPixels.apply(toWorld.apply(corner));
    toWorld.tx += (std::round(pixel.x) - pixel.x) / toPixels.a;
    toWorld.ty += (std::round(pixel.y) - pixel.y) / toPixels.d;
    return toWorld;
}

bool nearlyEqual(float scale, float other)
{
    return std::abs(scale - other) <= scale * 1e-4f;
}

} // namespace

Label::Label(std::string text, TextStyle style) : mText(std::move(text)), mStyle(std::move(style))
{
    Node::setAnchorPoint(Anchor::Centre);
}

void Label::setText(std::string_view text)
{
    if (text == mText) return;
    mText = text;
    restyle();
}

void Label::setStyle(TextStyle style)
{
    restyle() = std::move(style);
}

void Label::setAlignment(HAlign horizontal, VAlign vertical)
{
    restyle().hAlign = horizontal;
    mStyle.vAlign = vertical;
}

Size Label::getContentSize() const
{
    return block().getSize();
}

TextStyle& Label::restyle()
{
    mBlock.reset();
    mPicture.reset();
    if (std::exchange(mPrepared, {})) prepareSoon();
    return mStyle;
}

void Label::setColour(Colour colour)
{
    Node::setColour(colour);
    if (mPrepared && mPrepared->fill != fill()) {
        mPrepared.reset();
        prepareSoon();
    }
}

Colour Label::fill() const
{
    return block().canBeTinted() ? colours::white : getColour();
}

void Label::onEnter()
{
    mDrawn = false;
    prepareSoon();
}

void Label::prepareSoon()
{
    if (std::exchange(mWaitsToPrepare, true)) return;
    static std::vector<Weak<Label>> waiting;
    [[maybe_unused]] static const bool registered = [] {
        director().setPreparation([] {
            for (Label* label : std::exchange(waiting, {}))
                if (label) label->prepare();
        });
        return true;
    }();
    waiting.emplace_back(this);
}

float Label::likelyScale() const
{
    const float window = Viewport(director().getFrameSize(), director().getDesignSize()).scale;
    const Affine toWorld = transformToWorld();
    // A node that pops in grows from nothing, and is then drawn at the window's own scale.
    const float own = std::max(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d));
    return window * (own > 0.5f ? own : 1);
}

void Label::prepare()
{
    mWaitsToPrepare = false;
    if (mDrawn || !isRunning() || !isShown() || mText.empty() || !getWorldBox().intersects({{}, windowSize()})) return;
    if (const float scale = likelyScale(); scale > 0) mPrepared = block().preparePicture(scale, fill());
}

void Label::paintAhead()
{
    if (const float scale = likelyScale(); scale > 0 && !mText.empty()) block().getPicture(scale, fill())->paintSoon();
}

TextBlock& Label::block() const
{
    if (!mBlock) mBlock = TextBlock::get(mText, mStyle);
    return *mBlock;
}

void Label::draw(Renderer& renderer, const Affine& toWorld)
{
    const Viewport& viewport = renderer.getViewport();
    const float scale = viewport.scale * std::max(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d));
    if (mText.empty() || !(scale > 0) || getDisplayedOpacity() == 0) return;

    // While it grows or shrinks from frame to frame, a picture at least as fine as the window's is stretched
    // rather than a new one painted each time. Decided once a frame, so that the same frame drawn again, as a
    // renderer that compares draws it, comes out alike.
    const std::uint64_t frame = director().getFrameCount();
    if (mLastFrame != frame) {
        mMoving = mLastFrame + 1 == frame && mPicture && !nearlyEqual(scale, mLastScale);
        mLastScale = scale;
        mLastFrame = frame;
    }
    const bool moving = mMoving;
    const float wanted = moving ? std::max(mPicture->scale, viewport.scale) : scale;
    const bool tinted = block().canBeTinted();
    const Colour fill = tinted ? colours::white : getColour();
    if (!mPicture || !nearlyEqual(mPicture->scale, wanted) || mPicture->fill != fill)
        mPicture = block().getPicture(wanted, fill, mPrepared);
    // In the window, though perhaps behind a page for now: painted side by side with the others.
    if (toWorld.apply(Rect{{}, getContentSize()}).intersects({{}, viewport.design})) mPicture->paintSoon();
    // One that pops in is first drawn small, and then at the window's scale as it grows.
    if (mPicture == mPrepared || (mDrawn && !moving)) mPrepared.reset();
    mDrawn = true;

    renderer.drawPicture(mPicture->frame, moving ? toWorld : onPixelGrid(toWorld, mPicture->box.origin, viewport),
                         mPicture->box, {tinted ? getColour() : colours::white, getDisplayedOpacity()});
}

} // namespace kestrune
