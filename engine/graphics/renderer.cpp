#include "engine/graphics/renderer.h"

#include "engine/graphics/damage.h"
#include "engine/graphics/decoding.h"
#include "engine/graphics/gl_device.h"
#include "engine/graphics/occlusion.h"
#include "engine/graphics/sprite_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace kestrune {
namespace {

using Target = DrawState::Target;

/// Of a frame's 16.7 ms, those by which a prepared picture given to the device ahead is expected to have gone: the rest
/// is left for waking on time for the next frame.
constexpr std::chrono::milliseconds uploadAheadShare{15};
/// What giving the device a picture is taken to cost until one has been timed, in seconds a pixel: the slowest seen, on
/// a software rasteriser under load (a picture of 720 x 1440 in 6 ms).
constexpr double firstSecondsPerPixel = 6e-9;
/// Pixels from which a picture's upload is timed to tell what the next ones will cost: below, the call's own cost
/// outweighs the pixels'.
constexpr double leastTimedPixels = 256 * 256;
/// Pixels from which a prepared picture goes to the device in steps, such as a backdrop of 720 x 1440 (4 to 8 ms given
/// whole on a software rasteriser under load) or the play's of 720 x 3600 (12 to 15): first the room for its pixels,
/// then bands of rows, each as the room left in a frame allows. Smaller ones go whole, in a frame with room for them.
constexpr double leastBandedPixels = 1'000'000;
/// What making the room for a picture's pixels costs, as a share of giving them whole: the software rasteriser
/// touches all of it then, some 2.8 ms of the 4 to 7 for 720 x 1440 under load, and the bands after it went at 1 to
/// 2 ns a pixel.
constexpr double storageShare = 0.5;
/// Rows at least in a band: fewer would cost more in calls than in pixels.
constexpr int leastBandRows = 32;
/// Square points from which drawing an opaque shape without blending is worth a draw call of its own.
constexpr float leastUnblendedArea = 400 * 400;
/// Boxes at most that a stencil is drawn in, one for each part of what it clips.
constexpr std::size_t mostStencilBoxes = 16;
/// The share of the bounds of what a stencil clips above which it is drawn in them as one box.
constexpr float mostStencilShare = 0.75f;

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

/// In square points: the quad's own area, in the share of its bounds that the clip leaves.
double filledArea(const std::array<Vec2, 4>& corners, const Rect& clip)
{
    double twice = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    const Rect bounds = boundsOf(corners);
    const Rect kept = between({std::max(bounds.left(), clip.left()), std::max(bounds.bottom(), clip.bottom())},
                              {std::min(bounds.right(), clip.right()), std::min(bounds.top(), clip.top())});
    const double boundsArea = static_cast<double>(bounds.size.width) * bounds.size.height;
    if (boundsArea <= 0) return 0;
    return std::abs(twice) / 2 * (static_cast<double>(kept.size.width) * kept.size.height / boundsArea);
}

Rect intersection(const Rect& a, const Rect& b)
{
    return between({std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())},
                   {std::min(a.right(), b.right()), std::min(a.top(), b.top())});
}

std::array<Vec2, 4> cornersOf(const DrawList& list, const Batch& batch, int quad)
{
    const auto first = list.vertices.begin() + static_cast<std::ptrdiff_t>(batch.firstVertex + 4 * quad);
    std::array<Vec2, 4> corners;
    std::ranges::transform(first, first + 4, corners.begin(), &Vertex::position);
    return corners;
}

/// The opaque pictures drawn without blending that the frame begins with, such as a backdrop: the ground under the
/// rest. Marked in the list, and answered whole, as they stand before what covers them cuts them.
DrawList takeGround(DrawList& list)
{
    constexpr std::size_t mostBatches = 64;
    DrawList ground;
    for (Batch& batch : list.batches) {
        const DrawState& state = batch.state;
        if (ground.batches.size() == mostBatches || state.blends || state.target != Target::Colour ||
            state.stencilLevel != 0)
            break;
        batch.state.ground = true;
        ground.batches.push_back(batch);
        ground.batches.back().firstVertex = ground.vertices.size();
        const auto first = list.vertices.begin() + static_cast<std::ptrdiff_t>(batch.firstVertex);
        ground.vertices.insert(ground.vertices.end(), first, first + 4 * batch.quads);
    }
    return ground;
}

bool wholeFramesAsked()
{
    const char* value = std::getenv("KESTRUNE_WHOLE_FRAMES");
    return value && *value && std::string_view(value) != "0";
}

Pixel vertexColour(Paint paint)
{
    const auto faded = [&](int value) { return static_cast<std::uint8_t>((value * paint.opacity + 127) / 255); };
    return {faded(paint.colour.r), faded(paint.colour.g), faded(paint.colour.b),
            faded(paint.blend == Blend::Additive ? 0 : 255)};
}

Rect grownBy(const Rect& box, float by)
{
    return between(box.origin - Vec2{by, by}, {box.right() + by, box.top() + by});
}

/// The pixels that the parts of batches fill in their boxes, counted once for each quad.
double filledPixels(const DrawList& list, std::span<const Redraw> redraws, const Viewport& viewport)
{
    const PixelGrid pixels(viewport);
    double points = 0;
    for (const Redraw& redraw : redraws) {
        const Rect box = pixels.toPoints(redraw.box);
        for (const BatchPart& part : redraw.parts) {
            const Batch& batch = list.batches[part.batch];
            const Rect clip = intersection(batch.state.clip, box);
            for (int quad = part.first; quad < part.first + part.quads; ++quad)
                points += filledArea(cornersOf(list, batch, quad), clip);
        }
    }
    return points * viewport.scale * viewport.scale;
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

struct Renderer::LastFrame {
    FrameRecord record;
    std::vector<Redraw> redraws;
    bool leftOutHidden = false; ///< the list has had what cannot be seen taken out
};

Renderer::Renderer(Frames frames)
    : mClips(1), mList(std::make_unique<DrawList>()), mFrames(frames), mLast(std::make_unique<LastFrame>()),
      mSecondsPerPixel(firstSecondsPerPixel)
{}

Renderer::~Renderer() = default;

Renderer::Frames Renderer::framesAsked()
{
    return wholeFramesAsked() ? Frames::Whole : Frames::WhereChanged;
}

void Renderer::prepare(Size framePixels)
{
    if (!mDevice) mDevice = std::make_unique<GlDevice>();
    mDevice->showInParts(mShowsInParts);
    mDevice->prepare(framePixels);
}

void Renderer::showInParts(bool inParts)
{
    mShowsInParts = inParts;
    if (mDevice) mDevice->showInParts(inParts);
}

Box Renderer::shownPart() const
{
    return mDevice ? mDevice->shown() : Box{};
}

// Each picture goes only where it is expected to be given before the frame's share has gone, at the cost that the last
// timed one had a pixel; one that would not fit, or whose pixels are still being made, waits for a later frame, and
// those after it go meanwhile. One that no frame had room for goes to the device with the frame that shows it, as a
// picture not prepared does.
void Renderer::uploadAhead(std::chrono::steady_clock::time_point due, const Clock& now)
{
    uploadAheadBy(due + uploadAheadShare, now);
}

void Renderer::uploadAheadBy(std::chrono::steady_clock::time_point until, const Clock& now)
{
    if (!mDevice) return;
    for (std::shared_ptr<Texture> texture; (texture = textures::nextDecodedAhead());)
        mAhead.emplace_back(texture);
    std::vector<std::weak_ptr<Texture>> later;
    for (const std::weak_ptr<Texture>& waiting : mAhead) {
        const std::shared_ptr<Texture> texture = waiting.lock();
        // Gone, or given to the device already by a frame that showed it.
        if (!texture || texture->getVersionShown() == texture->getVersion()) continue;
        // Its pixels still being made, it waits for them rather than have the frame wait.
        if (!texture->hasPixels()) {
            later.push_back(waiting);
            continue;
        }
        const Size size = texture->getSize();
        const double pixels = static_cast<double>(size.width) * size.height;
        const int lacking = GlDevice::rowsLacking(*texture);
        const auto began = now();
        const double room = std::chrono::duration<double>(until - began).count();
        if (pixels < leastBandedPixels || lacking == 0) {
            if (pixels * mSecondsPerPixel > room) {
                later.push_back(waiting);
                continue;
            }
            mDevice->upload(*texture);
            if (pixels >= leastTimedPixels)
                mSecondsPerPixel = std::chrono::duration<double>(now() - began).count() / pixels;
            continue;
        }
        // A large one goes in steps, each expected to cost what as many pixels given whole do, which overrates the
        // bands: a wrong guess of a whole one's cost would cost a frame.
        if (!GlDevice::hasStorage(*texture)) {
            if (pixels * mSecondsPerPixel * storageShare <= room) mDevice->uploadRows(*texture, 0);
        } else {
            const int rowsWithRoom =
                room > 0 ? static_cast<int>(std::min<double>(lacking, room / (size.width * mSecondsPerPixel))) : 0;
            if (rowsWithRoom >= std::min(lacking, leastBandRows)) mDevice->uploadRows(*texture, rowsWithRoom);
        }
        if (GlDevice::rowsLacking(*texture) > 0) later.push_back(waiting);
    }
    mAhead = std::move(later);
}

void Renderer::begin(const Viewport& viewport)
{
    mViewport = viewport;
    mClips = {Rect{{}, viewport.design}};
    mStencils.clear();
    mStencilRuns.clear();
    mList->vertices.clear();
    mList->batches.clear();
    mList->joinFloor = 0;
    mLast->leftOutHidden = false;
    mLacking.clear();
}

// The one rule of what is drawn again: the frame's list, as the scene drew it, is compared with the last frame's, and
// only where they differ is it drawn, into the frame that the device kept. Anything else makes it draw the whole
// frame: nothing kept, another size, a stencil drawn or no longer drawn (`keepsFrame`), whole frames asked for, or
// another viewport; and the comparison answers the whole frame where its boxes are so many or so large that drawing
// it whole costs less (`mergeDamage`). Where it draws, the device may copy in the ground in place of drawing it, from
// where it keeps it drawn as the frame would.
void Renderer::present()
{
    if (!mDevice) {
        mDevice = std::make_unique<GlDevice>();
        mDevice->showInParts(mShowsInParts);
    }
    LastFrame& last = *mLast;
    mDevice->beginFrame(mList->drawsStencil());
    FrameRecord frame = recordFrame(*mList, mViewport);
    const std::vector<Box> damage = mFrames == Frames::WhereChanged && mDevice->keepsFrame(mViewport)
                                        ? findDamage(last.record, frame)
                                        : std::vector{frameBox(mViewport)};
    last.record = std::move(frame);
    const DrawList ground = takeGround(*mList);
    // Left out only now, so that a shape cut round what covers it this frame is not taken for a new one.
    if (!damage.empty()) leaveOutHidden(damage);
    mDevice->upload(*mList);
    // What the frame drew and the device still lacks was left out as hidden, such as the screen under a pop-up that
    // hides the window: it goes ahead as prepared pictures do, so that the frame that uncovers it need not give it.
    // Those that went before their turn are forgotten first, where no frame gives pictures ahead, as the driver's.
    if (!mLacking.empty())
        std::erase_if(mAhead, [](const std::weak_ptr<Texture>& waiting) { return waiting.expired(); });
    for (const std::shared_ptr<Texture>& texture : mLacking)
        if (texture->getVersionShown() != texture->getVersion() &&
            std::ranges::none_of(mAhead, [&](const std::weak_ptr<Texture>& waiting) {
                return !waiting.owner_before(texture) && !texture.owner_before(waiting);
            }))
            mAhead.emplace_back(texture);
    mLacking.clear();
    last.redraws = planRedraws(*mList, mViewport, damage);
    // A frame drawn whole to compare draws its ground with the rest.
    mDevice->draw(*mList, mViewport, last.redraws, mFrames == Frames::WhereChanged ? &ground : nullptr);
    tellWorkersFrameDrawn();
}

void Renderer::leaveOutHidden(std::span<const Box> damage) const
{
    if (std::exchange(mLast->leftOutHidden, true)) return;
    dropHidden(*mList, mStencilRuns, mViewport, damage);
}

void Renderer::leaveOutHidden() const
{
    const Box frame = frameBox(mViewport);
    leaveOutHidden(std::span(&frame, 1));
}

Image Renderer::readPixels() const
{
    return mDevice ? mDevice->readPixels(mViewport.frame) : GlDevice::readWindow(mViewport.frame);
}

int Renderer::getDrawCalls() const
{
    leaveOutHidden();
    return static_cast<int>(mList->batches.size());
}

double Renderer::getFilledPixels() const
{
    return filledPixels(*mList, mLast->redraws, mViewport);
}

double Renderer::getFilledScreens() const
{
    return inWindows(getFilledPixels());
}

double Renderer::getFilledPixelsWhole() const
{
    leaveOutHidden();
    double points = 0;
    for (const Batch& batch : mList->batches)
        for (int quad = 0; quad < batch.quads; ++quad)
            points += filledArea(cornersOf(*mList, batch, quad), batch.state.clip);
    return points * mViewport.scale * mViewport.scale;
}

double Renderer::getFilledScreensWhole() const
{
    return inWindows(getFilledPixelsWhole());
}

double Renderer::inWindows(double pixels) const
{
    const double window = mViewport.area.size.width * mViewport.area.size.height;
    return window > 0 ? pixels / window : 0;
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
    state.blends = area < leastUnblendedArea || colour.a < 255 || (texture && !texture->isOpaque());
    if (texture && texture->getVersionShown() != texture->getVersion() &&
        (mLacking.empty() || mLacking.back() != texture))
        mLacking.push_back(texture);
    if (hidesTheWindow(corners, texture, colour)) {
        mStencilRuns.clear();
        mList->vertices.clear();
        mList->batches.clear();
        mList->joinFloor = 0;
    }
    Vertex* vertices = mList->addQuad(texture, state, bounds);
    for (std::size_t i = 0; i < corners.size(); ++i)
        vertices[i] = {corners[i], texels[i], colour};
}

// Opaque is known, never guessed: every pixel of the texture has full alpha (found when it was loaded), the paint
// has full opacity and normal blending, and the picture stands upright, leaving no corner of the window uncovered.
bool Renderer::hidesTheWindow(const Corners& corners, const std::shared_ptr<Texture>& texture, Pixel colour) const
{
    const Rect window{{}, mViewport.design};
    if (!mStencils.empty() || colour.a < 255 || (texture && !texture->isOpaque()) ||
        !uprightAcross(corners[0], corners[1], corners[2], corners[3]))
        return false;
    const Rect bounds = boundsOf(corners);
    const Rect& clip = mClips.back();
    const auto contains = [](const Rect& outer, const Rect& inner) {
        return outer.left() <= inner.left() && outer.bottom() <= inner.bottom() && outer.right() >= inner.right() &&
               outer.top() >= inner.top();
    };
    return contains(clip, window) && contains(bounds, window);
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
    const std::size_t firstBatch = mList->batches.size();
    const std::size_t firstVertex = mList->vertices.size();
    if (inverted) changeStencilIn(mClips.back(), true);
    mList->joinFloor = mList->batches.size();
    mStencils.push_back({alphaThreshold, inverted, true, firstVertex, firstBatch});
}

void Renderer::endStencil()
{
    Stencil& stencil = mStencils.back();
    stencil.beingDrawn = false;
    mList->joinFloor = mList->batches.size();
    stencil.shapeEnd = mList->batches.size();
    stencil.childrenVertex = mList->vertices.size();
    const Rect drawn = boundsOf(std::span(mList->vertices).subspan(stencil.firstVertex), &Vertex::position);
    // A pixel of room, so that rounding the clip leaves no raised pixel outside it.
    const float room = drawn == Rect{} ? 0 : 1 / mViewport.scale;
    const Rect padded = between(drawn.origin - Vec2{room, room}, {drawn.right() + room, drawn.top() + room});
    pushClip(stencil.inverted ? mClips.back() : padded);
}

// A stencil is only drawn where what it clips was drawn: its shape and ground are cut to the bounds of its children,
// and a stencil whose children drew nothing is dropped whole.
void Renderer::popStencil()
{
    const Stencil stencil = mStencils.back();
    const auto children = std::span(mList->vertices).subspan(stencil.childrenVertex);
    const auto& batches = mList->batches;
    const bool apart =
        stencil.firstBatch == 0 || batches[stencil.firstBatch - 1].firstVertex +
                                           4 * static_cast<std::size_t>(batches[stencil.firstBatch - 1].quads) <=
                                       stencil.firstVertex;
    const bool dropped = children.empty() && apart;
    if (dropped) {
        mList->vertices.resize(stencil.firstVertex);
        mList->batches.resize(stencil.firstBatch);
    } else if (children.empty()) {
        changeStencilIn(mClips.back(), false);
    } else {
        const std::vector<Rect> boxes = boxesDrawnIn(stencil, apart);
        copyStencilShape(stencil, boxes);
        for (const Rect& box : boxes)
            changeStencilIn(intersection(mClips.back(), box), false);
    }
    popClip();
    mStencils.pop_back();
    mList->joinFloor = mList->batches.size();
    if (mStencils.empty() && !dropped) mStencilRuns.push_back({stencil.firstVertex, mList->vertices.size()});
}

// A pixel of room, so that rounding the clip leaves no raised pixel outside it. Where what the stencil clips lies
// apart, such as lights running round a card's edge, each part has a box of its own, in whole pixels.
std::vector<Rect> Renderer::boxesDrawnIn(const Stencil& stencil, bool apart) const
{
    const float room = 1 / mViewport.scale;
    const Rect bounds =
        grownBy(boundsOf(std::span(mList->vertices).subspan(stencil.childrenVertex), &Vertex::position), room);
    const auto& batches = mList->batches;
    if (!apart || batches[stencil.firstBatch].firstVertex != stencil.firstVertex) return {bounds};
    const PixelGrid pixels(mViewport);
    std::vector<Box> boxes;
    for (std::size_t b = stencil.shapeEnd; b < batches.size(); ++b)
        for (int quad = 0; quad < batches[b].quads; ++quad) {
            const Rect drawn = boundsOf(cornersOf(*mList, batches[b], quad));
            const Box reach = pixels.around({drawn.left(), drawn.bottom(), drawn.right(), drawn.top()}) &
                              pixels.scissor(batches[b].state.clip);
            if (!reach.empty()) addApart(boxes, reach);
            if (boxes.size() > mostStencilBoxes) return {bounds};
        }
    float area = 0;
    for (const Box& box : boxes)
        area += box.area();
    const float boundsArea = bounds.size.width * bounds.size.height * mViewport.scale * mViewport.scale;
    if (boxes.empty() || area > mostStencilShare * boundsArea) return {bounds};
    std::vector<Rect> inPoints;
    for (const Box& box : boxes)
        inPoints.push_back(pixels.toPoints(box));
    return inPoints;
}

// The shape's batches, and an inverted stencil's ground, are cut to the first box, and copied for each other box.
void Renderer::copyStencilShape(const Stencil& stencil, std::span<const Rect> boxes)
{
    auto& batches = mList->batches;
    auto& vertices = mList->vertices;
    const std::size_t first = batches[stencil.firstBatch].firstVertex, end = stencil.childrenVertex;
    const std::vector<Batch> shape(batches.begin() + static_cast<std::ptrdiff_t>(stencil.firstBatch),
                                   batches.begin() + static_cast<std::ptrdiff_t>(stencil.shapeEnd));
    const std::vector<Vertex> shapeVertices(vertices.begin() + static_cast<std::ptrdiff_t>(first),
                                            vertices.begin() + static_cast<std::ptrdiff_t>(end));
    std::vector<Batch> copies;
    std::vector<Vertex> copiedVertices;
    for (std::size_t box = 1; box < boxes.size(); ++box) {
        for (Batch batch : shape) {
            batch.firstVertex += end + copiedVertices.size() - first;
            batch.state.clip = intersection(batch.state.clip, boxes[box]);
            copies.push_back(std::move(batch));
        }
        copiedVertices.insert(copiedVertices.end(), shapeVertices.begin(), shapeVertices.end());
    }
    for (std::size_t batch = stencil.firstBatch; batch < stencil.shapeEnd; ++batch)
        batches[batch].state.clip = intersection(batches[batch].state.clip, boxes.front());
    if (copies.empty()) return;
    for (std::size_t batch = stencil.shapeEnd; batch < batches.size(); ++batch)
        batches[batch].firstVertex += copiedVertices.size();
    vertices.insert(vertices.begin() + static_cast<std::ptrdiff_t>(end), copiedVertices.begin(), copiedVertices.end());
    batches.insert(batches.begin() + static_cast<std::ptrdiff_t>(stencil.shapeEnd), copies.begin(), copies.end());
}

void Renderer::changeStencilIn(const Rect& box, bool raise)
{
    if (!canShow(box)) return;
    DrawState state = currentState();
    state.target = raise ? Target::RaiseStencil : Target::LowerStencil;
    Vertex* vertex = mList->addQuad(nullptr, state);
    for (const Vec2 corner : cornersOf(box, {}))
        vertex++->position = corner;
}

} // namespace kestrune
