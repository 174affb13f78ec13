#include "engine/graphics/renderer.h"

#include "engine/graphics/gl_device.h"
#include "engine/graphics/sprite_frame.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

using Target = DrawState::Target;

/// Square points from which drawing an opaque shape without blending is worth a draw call of its own.
constexpr float backdropArea = 400 * 400;

Rect between(Vec2 low, Vec2 high)
{
    return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

template <typename Range, typename PointOf = std::identity>
Rect boundsOf(const Range& range, PointOf pointOf = {})
{
    if (range.empty()) return {};
    Vec2 low = std::invoke(pointOf, range.front());
    Vec2 high = low;
    for (const auto& element : range) {
        const Vec2 point = std::invoke(pointOf, element);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return between(low, high);
}

std::array<Vec2, 4> cornersOf(const Rect& box, const Affine& transform)
{
    return {transform.apply(box.origin), transform.apply(Vec2{box.right(), box.bottom()}),
            transform.apply(Vec2{box.right(), box.top()}), transform.apply(Vec2{box.left(), box.top()})};
}

/// From fractions of a region (y up) to fractions of its texture (y down).
Affine regionToTexture(const Rect& region, const Texture& texture)
{
    const Size whole = texture.getSize();
    return {.a = region.size.width / whole.width,
            .d = -region.size.height / whole.height,
            .tx = region.left() / whole.width,
            .ty = (region.origin.y + region.size.height) / whole.height};
}

Pixel vertexColour(Paint paint)
{
    const auto faded = [&](int value) { return static_cast<std::uint8_t>((value * paint.opacity + 127) / 255); };
    return {faded(paint.colour.r), faded(paint.colour.g), faded(paint.colour.b),
            faded(paint.blend == Blend::Additive ? 0 : 255)};
}

} // namespace

Viewport::Viewport(Size framePixels, Size designPoints)
    : frame(framePixels), design(designPoints),
      scale(std::min(frame.width / design.width, frame.height / design.height))
{
    const Size shown{std::round(design.width * scale), std::round(design.height * scale)};
    area = {{std::floor((frame.width - shown.width) / 2), std::floor((frame.height - shown.height) / 2)}, shown};
}

Vec2 Viewport::toDesign(Vec2 pixel) const
{
    return designToPixels().applyInverse({pixel.x, frame.height - pixel.y});
}

Affine Viewport::designToPixels() const
{
    return {area.size.width / design.width, 0, 0, area.size.height / design.height, area.left(), area.bottom()};
}

Renderer::Renderer() : mClips(1), mList(std::make_unique<DrawList>()) {}

Renderer::~Renderer() = default;

void Renderer::begin(const Viewport& viewport)
{
    mViewport = viewport;
    mClips = {Rect{{}, viewport.design}};
    mStencils.clear();
    mList->vertices.clear();
    mList->batches.clear();
    mList->joinFloor = 0;
}

void Renderer::present()
{
    if (!mDevice) mDevice = std::make_unique<GlDevice>();
    mDevice->draw(*mList, mViewport);
}

Image Renderer::readPixels() const
{
    return GlDevice::readPixels(mViewport.frame);
}

const DrawList& Renderer::getDrawList() const
{
    return *mList;
}

int Renderer::getDrawCalls() const
{
    return static_cast<int>(mList->batches.size());
}

void Renderer::drawPicture(const SpriteFrame& frame, const Affine& toWorld, const Rect& box, Paint paint)
{
    if (frame) drawRegion(frame.texture, frame.region, toWorld, box, paint);
}

void Renderer::drawRegion(const std::shared_ptr<Texture>& texture, const Rect& region, const Affine& toWorld,
                          const Rect& box, Paint paint)
{
    addQuad(texture, cornersOf(box, toWorld), cornersOf({{}, {1, 1}}, regionToTexture(region, *texture)), paint);
}

void Renderer::drawFan(const SpriteFrame& frame, const Affine& toWorld, Size size, std::span<const Vec2> fan,
                       Paint paint)
{
    if (!frame) return;
    const Affine toPlace = toWorld * Affine{.a = size.width, .d = size.height};
    const Affine toTexel = regionToTexture(frame.region, *frame.texture);
    for (std::size_t i = 2; i < fan.size(); ++i) {
        const auto triangle = [&](const Affine& to) {
            return Corners{to.apply(fan[0]), to.apply(fan[i - 1]), to.apply(fan[i]), to.apply(fan[i])};
        };
        addQuad(frame.texture, triangle(toPlace), triangle(toTexel), paint);
    }
}

void Renderer::fillRect(const Affine& toWorld, const Rect& box, Paint paint)
{
    addQuad(nullptr, cornersOf(box, toWorld), {}, paint);
}

void Renderer::addQuad(const std::shared_ptr<Texture>& texture, const Corners& corners, const Corners& texels,
                       Paint paint)
{
    const Rect bounds = boundsOf(corners);
    const float area = bounds.size.width * bounds.size.height;
    if (paint.opacity <= 0 || area <= 0 || !canShow(bounds)) return;

    DrawState state = currentState();
    const Pixel colour = vertexColour(paint);
    // Plain colour has no shader that could compare it with a stencil's threshold.
    if (!texture && static_cast<float>(paint.opacity) <= state.alphaThreshold * 255) return;
    state.blends = area < backdropArea || colour.a < 255 || (texture && !texture->isOpaque());
    Vertex* vertices = mList->addQuad(texture, state, bounds);
    for (std::size_t i = 0; i < corners.size(); ++i)
        vertices[i] = {corners[i], texels[i], colour};
}

// What may be drawn on lies at the stencil level that equals the number of stencils in force. A stencil raises
// its pixels to the next level; an inverted one raises all, then lowers its own again.
DrawState Renderer::currentState() const
{
    DrawState state{.clip = mClips.back(), .stencilLevel = static_cast<int>(mStencils.size())};
    if (mStencils.empty() || !mStencils.back().beingDrawn) return state;
    const Stencil& stencil = mStencils.back();
    state.target = stencil.inverted ? Target::LowerStencil : Target::RaiseStencil;
    state.stencilLevel -= stencil.inverted ? 0 : 1;
    state.alphaThreshold = stencil.alphaThreshold;
    return state;
}

void Renderer::pushClip(const Rect& worldBox)
{
    const Rect outer = mClips.back();
    mClips.push_back(between({std::max(outer.left(), worldBox.left()), std::max(outer.bottom(), worldBox.bottom())},
                             {std::min(outer.right(), worldBox.right()), std::min(outer.top(), worldBox.top())}));
}

void Renderer::popClip()
{
    mClips.pop_back();
}

bool Renderer::canShow(const Rect& worldBox) const
{
    const Rect& clip = mClips.back();
    return clip.size.width > 0 && clip.size.height > 0 && clip.intersects(worldBox);
}

void Renderer::beginStencil(float alphaThreshold, bool inverted)
{
    if (inverted) changeStencilInClip(true);
    mList->joinFloor = mList->batches.size();
    mStencils.push_back({alphaThreshold, inverted, true, mList->vertices.size()});
}

void Renderer::endStencil()
{
    Stencil& stencil = mStencils.back();
    stencil.beingDrawn = false;
    mList->joinFloor = mList->batches.size();
    const Rect drawn = boundsOf(std::span(mList->vertices).subspan(stencil.firstVertex), &Vertex::position);
    // A pixel of room, so that rounding the clip leaves no raised pixel outside it.
    const float room = drawn == Rect{} ? 0 : 1 / mViewport.scale;
    const Rect padded = between(drawn.origin - Vec2{room, room}, {drawn.right() + room, drawn.top() + room});
    pushClip(stencil.inverted ? mClips.back() : padded);
}

void Renderer::popStencil()
{
    changeStencilInClip(false);
    popClip();
    mStencils.pop_back();
    mList->joinFloor = mList->batches.size();
}

void Renderer::changeStencilInClip(bool raise)
{
    const Rect everything{{}, mViewport.design};
    if (!canShow(everything)) return;
    DrawState state = currentState();
    state.target = raise ? Target::RaiseStencil : Target::LowerStencil;
    Vertex* vertex = mList->addQuad(nullptr, state);
    for (const Vec2 corner : cornersOf(everything, {}))
        vertex++->position = corner;
}

} // namespace kestrune
