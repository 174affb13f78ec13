#include "engine/graphics/renderer.h"

#include "engine/graphics/damage.h"
#include "engine/graphics/gl_device.h"
#include "engine/graphics/occlusion.h"
#include "engine/graphics/sprite_frame.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

namespace kestrune {
namespace {

using Target = DrawState::Target;

/// Of a frame's 16.7 ms, those after which no prepared picture is begun: the longest takes some 5 ms more.
constexpr std::chrono::milliseconds uploadAheadShare{6};
/// No picture reaches a device at it.
constexpr std::uint64_t unseenVersion = ~std::uint64_t{0};
/// The bands of rows in which a hidden scene is drawn ahead, one after another in the frames' spare time: the home
/// drawn whole takes some 11 ms, a band under one.
constexpr int aheadBands = 16;

/// Square points from which drawing an opaque shape without blending is worth a draw call of its own.
constexpr float backdropArea = 400 * 400;
/// Windows that a frame's first part must fill before it is kept as a backdrop: drawn on its own, it then costs one.
constexpr double leastBackdropWindows = 1.5;
/// Boxes at most that a stencil is drawn in, one for each part of what it clips.
constexpr std::size_t mostStencilBoxes = 16;
/// The share of the bounds of what a stencil clips above which it is drawn in them as one box.
constexpr float mostStencilShare = 0.75f;
/// The quad of the backdrop's picture, first in the list that draws on it.
constexpr std::size_t backdropVertices = 4;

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

/// Whether the four corners stand round a box with upright sides.
bool isUpright(const std::array<Vec2, 4>& c)
{
    const bool sidesFirst = c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
    const bool sidesSecond = c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[3].x && c[3].y == c[0].y;
    return (sidesFirst || sidesSecond) && c[0] != c[2];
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

/// The batches that a frame began with, that could be ground.
struct Ground {
    DrawList list;
    std::vector<std::uint64_t> versions; ///< of their pictures as drawn
    std::size_t taken = 0;               ///< into the ground, from the first
    bool drawnWhole = false;             ///< the frame
};

bool sameBatch(const DrawList& list, const Batch& batch, const Ground& before, std::size_t index)
{
    const Batch& other = before.list.batches[index];
    if (batch.texture != other.texture || batch.quads != other.quads) return false;
    if (batch.texture && (batch.texture->getVersion() != before.versions[index] || batch.texture->isChanging()))
        return false;
    const DrawList& otherList = before.list;
    DrawState state = batch.state, otherState = other.state;
    state.ground = otherState.ground = false;
    if (state != otherState) return false;
    const auto vertices =
        std::span(list.vertices).subspan(batch.firstVertex, 4 * static_cast<std::size_t>(batch.quads));
    const auto others = std::span(otherList.vertices).subspan(other.firstVertex, vertices.size());
    return std::ranges::equal(vertices, others, [](const Vertex& a, const Vertex& b) {
        return a.position == b.position && a.texel == b.texel && a.colour == b.colour;
    });
}

/// The pictures that the frame begins with, the ground under all the rest: those drawn opaque without blending, and
/// after them those that stood still since a frame that was drawn whole, such as lines and lights fixed over a
/// backdrop. Taken into the ground where every pixel is drawn again anyway, or while already kept in it, they cost
/// only the copy. Those marked are answered as they stand, before what covers them cuts them into pieces. `leading`
/// becomes what the frame begins with, to be the next frame's `before`.
DrawList takeGround(DrawList& list, const Ground& before, Ground& leading)
{
    constexpr std::size_t mostLeading = 64; // batches
    DrawList ground;
    leading = {};
    bool opaqueSoFar = true;
    for (std::size_t b = 0; b < list.batches.size() && b < mostLeading; ++b) {
        Batch& batch = list.batches[b];
        DrawState& state = batch.state;
        if (state.target != Target::Colour || state.stencilLevel != 0) break;
        leading.list.batches.push_back(batch);
        leading.list.batches.back().firstVertex = leading.list.vertices.size();
        const auto first = list.vertices.begin() + static_cast<std::ptrdiff_t>(batch.firstVertex);
        leading.list.vertices.insert(leading.list.vertices.end(), first, first + 4 * batch.quads);

        opaqueSoFar = opaqueSoFar && !state.blends;
        const bool still = b < before.list.batches.size() && sameBatch(list, batch, before, b);
        if (ground.batches.size() != b || (!opaqueSoFar && !(still && (before.drawnWhole || b < before.taken))))
            continue;
        state.ground = true;
        ground.batches.push_back(batch);
        ground.batches.back().firstVertex = ground.vertices.size();
        ground.vertices.insert(ground.vertices.end(), first, first + 4 * batch.quads);
    }
    leading.taken = ground.batches.size();
    return ground;
}

/// What a device builds a way of drawing for, but the clip.
std::uint64_t wayOf(const DrawState& state)
{
    return static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(state.alphaThreshold)) << 32 |
           static_cast<std::uint64_t>(state.stencilLevel) << 8 | static_cast<std::uint64_t>(state.target) << 4 |
           static_cast<std::uint64_t>(state.blends) << 2 | static_cast<std::uint64_t>(state.sharp) << 1 |
           static_cast<std::uint64_t>(state.ground);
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

/// Adds `box` to boxes that do not overlap: those that it holds give way to it, and others keep what it shares with
/// them.
void addApart(std::vector<Box>& boxes, const Box& box)
{
    std::erase_if(boxes, [&](const Box& placed) { return box.holds(placed); });
    std::vector<Box> left{box};
    for (const Box& placed : boxes) {
        std::vector<Box> next;
        for (const Box& piece : left) {
            const Box hole = piece & placed;
            if (hole.empty()) {
                next.push_back(piece);
                continue;
            }
            for (const Box& part :
                 {Box{piece.left, piece.bottom, piece.right, hole.bottom},
                  Box{piece.left, hole.top, piece.right, piece.top}, Box{piece.left, hole.bottom, hole.left, hole.top},
                  Box{hole.right, hole.bottom, piece.right, hole.top}})
                if (!part.empty()) next.push_back(part);
        }
        left = std::move(next);
    }
    boxes.insert(boxes.end(), left.begin(), left.end());
}

/// Where what was drawn as `drawn`, but for the pixels drawn over since, differs from what `now` draws.
std::vector<Box> damageSince(const FrameRecord& drawn, const FrameRecord& now, std::vector<Box> over, const Box& frame)
{
    std::vector<Box> damage = findDamage(drawn, now);
    if (over.empty()) return damage;
    damage.insert(damage.end(), over.begin(), over.end());
    return mergeDamage(std::move(damage), frame);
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

struct Renderer::Redrawing {
    FrameRecord lastFrame;
    std::vector<Redraw> redraws;
    bool drawsWhole = wholeFramesAsked();
    Ground leading;      ///< what the last frame began with
    int groundQuads = 0; ///< of the last frame

    // This frame's backdrop, and what is kept of the last one.
    bool hasBackdrop = false;
    double backdropPoints = 0; ///< what drawing it whole fills, in square points
    DrawList backdrop;
    std::vector<StencilRun> backdropStencils;
    std::vector<Redraw> backdropRedraws;
    std::shared_ptr<Texture> backdropPicture;
    FrameRecord lastBackdrop;
    bool keepsBackdrop = false;
    /// Of each place where a backdrop could end this frame, in drawing order, what would go into it; and the last
    /// frame's. Where one is new, it is only kept once most of it stands still, so that a dimming ground fading in
    /// over a scene does not have it drawn twice a frame.
    std::vector<FrameRecord> folds, lastFolds;
    std::size_t keptFolds = 0; ///< of the backdrop kept
    /// Of each of this frame's folds, its pictures in order and the quads of each. A fold is recorded before its
    /// pictures reach the device, and as they are on it as the next frame begins.
    std::vector<std::vector<std::pair<std::shared_ptr<Texture>, int>>> foldPictures;
    std::size_t foldsMade = 0; ///< into this frame's

    /// What the backdrop holds under a page that hides the whole window, to be drawn again whole when the page
    /// goes. Each picture in each way of drawing it is built ahead, a batch at a time in the frames' spare time: a
    /// software rasteriser takes up to a millisecond to build a way the first time, and the home under the sign-in
    /// of the day has dozens, with pictures that have not reached the device yet.
    DrawList hidden;
    std::vector<StencilRun> hiddenStencils;
    /// By picture, way and stencil, while it stays hidden.
    std::set<std::tuple<std::uint64_t, std::uint64_t, bool>> hiddenBuilt;
    bool hidesBackdrop = false; ///< this frame
    /// The hidden scene is drawn ahead into the backdrop's framebuffer too, band by band from the bottom: below
    /// `aheadTop` it shows `ahead` as drawn whole there, but for the pixels in `aheadStale`. What changes under the
    /// page meanwhile is drawn again there before the next band, so that the frame that shows it again draws only
    /// what changed since.
    FrameRecord ahead;
    float aheadTop = 0;
    bool aheadWithStencil = false;
    /// Drawn over since, in building a way of drawing, or changed since and not drawn again yet.
    std::vector<Box> aheadStale;
    std::chrono::steady_clock::duration aheadBand{}; ///< the most that a band took to draw since it began

    void forgetAhead()
    {
        ahead = {};
        aheadTop = 0;
        aheadBand = {};
        aheadStale.clear();
    }

    void beginFrame()
    {
        redraws.clear();
        // Recorded as drawn: a picture that reached the device only with the last frame, or after it, is not taken
        // for one changed.
        for (std::size_t fold = 0; fold < foldPictures.size(); ++fold) {
            auto quad = folds[fold].quads.begin();
            for (const auto& [texture, quads] : foldPictures[fold]) {
                if (texture)
                    std::for_each(quad, quad + quads, [&texture = texture](FrameRecord::Quad& one) {
                        one.version = texture->getVersion();
                    });
                quad += quads;
            }
        }
        lastFolds = std::move(folds);
        folds.clear();
        foldsMade = 0;
        foldPictures.clear();
        hidesBackdrop = false;
        clearBackdrop();
        backdropRedraws.clear();
    }

    void clearBackdrop()
    {
        hasBackdrop = false;
        backdropPoints = 0;
        backdrop.vertices.clear();
        backdrop.batches.clear();
        backdrop.joinFloor = 0;
        backdropStencils.clear();
    }

    /// The frame drew over the whole window what hides all that the backdrop held. Its folds stay, so that the
    /// backdrop shown again as the page goes is kept at once if it stood still meanwhile.
    void hideBackdrop()
    {
        hidesBackdrop = true;
        hidden = std::move(backdrop);
        hiddenStencils = std::move(backdropStencils);
        clearBackdrop();
    }
};

Renderer::Renderer() : mClips(1), mList(std::make_unique<DrawList>()), mRedrawing(std::make_unique<Redrawing>()) {}

Renderer::~Renderer() = default;

void Renderer::prepare(Size framePixels)
{
    if (!mDevice) mDevice = std::make_unique<GlDevice>();
    mDevice->prepare(framePixels);
}

void Renderer::uploadAhead(std::chrono::steady_clock::time_point frameBegan)
{
    if (!mDevice) return;
    const auto until = frameBegan + uploadAheadShare;
    while (std::chrono::steady_clock::now() < until)
        if (const std::shared_ptr<Texture> texture = textures::nextDecodedAhead())
            mDevice->upload(*texture);
        else
            return buildHiddenAhead(until);
}

// Each batch is drawn into a pixel of the backdrop's framebuffer that its clip lets it reach, and the pixel is drawn
// again as the scene drawn ahead there shows it.
void Renderer::buildHiddenAhead(std::chrono::steady_clock::time_point until)
{
    Redrawing& redrawing = *mRedrawing;
    const DrawList& hidden = redrawing.hidden;
    if (!redrawing.hidesBackdrop || redrawing.hasBackdrop || !redrawing.backdropPicture || !mDevice->canKeepBackdrop())
        return;
    const PixelGrid pixels(mViewport);
    // The frame that shows it again has a stencil if it does, and may have one if the dialog over it draws one. The
    // frame last drawn, which may yet be drawn whole again to compare, stays as it was drawn.
    const bool drawnWithStencil = mDevice->drawsWithStencil();
    const struct Restore {
        GlDevice& device;
        bool withStencil;
        ~Restore() { device.beginFrame(withStencil); }
    } restore{*mDevice, drawnWithStencil};
    for (const bool withStencil : {true, false}) {
        if (!withStencil && hidden.drawsStencil()) break;
        mDevice->beginFrame(withStencil);
        for (std::size_t batch = 0; batch < hidden.batches.size(); ++batch) {
            if (std::chrono::steady_clock::now() >= until) return;
            const Batch& drawn = hidden.batches[batch];
            const std::uint64_t picture = drawn.texture ? drawn.texture->getIdentity() : 0;
            if (!redrawing.hiddenBuilt.insert({picture, wayOf(drawn.state), withStencil}).second) continue;
            const Box clip = pixels.scissor(drawn.state.clip) & frameBox(mViewport);
            if (clip.empty()) continue;
            const Redraw pixel{.box = {clip.left, clip.bottom, clip.left + 1, clip.bottom + 1},
                               .parts = {{.batch = batch, .first = 0, .quads = 1}}};
            if (!mDevice->drawBackdrop(hidden, mViewport, std::span(&pixel, 1), *redrawing.backdropPicture)) return;
            redrawing.aheadStale.push_back(pixel.box);
        }
    }
    drawHiddenAhead(until);
}

// Each call begins a band while there is time, and another only while the one before would end in time. Where what
// changed under the page since is most of it, or the frame that shows it would be drawn otherwise, it is begun again.
void Renderer::drawHiddenAhead(std::chrono::steady_clock::time_point until)
{
    using Clock = std::chrono::steady_clock;
    Redrawing& redrawing = *mRedrawing;
    const Box frame = frameBox(mViewport);
    DrawList list = redrawing.hidden;
    // As the frame that shows it again decides for the scene, before what is hidden there is dropped (a dialog over
    // it that draws a stencil has it drawn again there).
    const bool withStencil = list.drawsStencil();
    dropHidden(list, redrawing.hiddenStencils, mViewport);
    mDevice->upload(list);
    FrameRecord record = recordFrame(list, mViewport);
    mDevice->beginFrame(withStencil);
    const float rows = std::ceil((frame.top - frame.bottom) / aheadBands);
    const double bandArea = std::max(1.0, double(rows) * (frame.right - frame.left));
    const auto drawIn = [&](std::vector<Box> boxes) {
        const std::vector<Redraw> redraws = planRedraws(list, record, boxes);
        const bool drawn = mDevice->drawBackdrop(list, mViewport, redraws, *redrawing.backdropPicture);
        GlDevice::finish();
        return drawn;
    };
    if (redrawing.aheadTop > frame.bottom &&
        (redrawing.aheadWithStencil != withStencil || !mDevice->holdsBackdrop(mViewport))) {
        redrawing.forgetAhead();
    } else if (redrawing.aheadTop > frame.bottom) {
        const std::vector<Box> stale = damageSince(redrawing.ahead, record, redrawing.aheadStale, frame);
        if (stale.size() == 1 && stale.front() == frame) {
            redrawing.forgetAhead();
        } else {
            const Box drawnRows{frame.left, frame.bottom, frame.right, redrawing.aheadTop};
            std::vector<Box> inRows;
            double area = 0;
            for (const Box& box : stale)
                if (const Box part = box & drawnRows; !part.empty()) {
                    inRows.push_back(part);
                    area += part.area();
                }
            // It takes about what the costliest band of its area would. Where it does not fit, it stays to be drawn
            // again later, and at the latest by the frame that shows the scene.
            const auto cost = std::chrono::duration_cast<Clock::duration>(redrawing.aheadBand * (area / bandArea));
            if (inRows.empty() || Clock::now() + cost < until) {
                if (!inRows.empty() && !drawIn(inRows)) return;
                redrawing.aheadStale.clear();
            } else {
                redrawing.aheadStale = std::move(inRows);
            }
        }
    }
    if (redrawing.aheadTop <= frame.bottom) {
        redrawing.aheadTop = frame.bottom;
        redrawing.aheadWithStencil = withStencil;
        redrawing.aheadStale.clear();
    }
    for (Clock::duration last{}; redrawing.aheadTop < frame.top && Clock::now() + last < until;) {
        const auto began = Clock::now();
        const Box next{frame.left, redrawing.aheadTop, frame.right, std::min(frame.top, redrawing.aheadTop + rows)};
        if (!drawIn({next})) return redrawing.forgetAhead();
        redrawing.aheadTop = next.top;
        last = Clock::now() - began;
        redrawing.aheadBand = std::max(redrawing.aheadBand, last);
    }
    redrawing.ahead = std::move(record);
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
    mRedrawing->beginFrame();
}

void Renderer::present()
{
    if (!mDevice) mDevice = std::make_unique<GlDevice>();
    // Decided for the whole frame: the same frame drawn without a backdrop must come out the same.
    mDevice->beginFrame(mList->drawsStencil() || (mRedrawing->hasBackdrop && mRedrawing->backdrop.drawsStencil()));
    std::vector<Box> backdropDamage = presentBackdrop();
    // A kept backdrop is shown as a picture that changes under the same quad: it is never ground kept apart. The
    // ground kept under it stays, for the frame that the dialog leaves.
    const bool groundStays = mRedrawing->keepsBackdrop;
    Ground before;
    if (!groundStays) before = std::exchange(mRedrawing->leading, {});
    const DrawList ground = groundStays ? DrawList{} : takeGround(*mList, before, mRedrawing->leading);
    dropHidden(*mList, mStencilRuns, mViewport);
    mStencilRuns.clear();
    mDevice->upload(*mList);
    Redrawing& redrawing = *mRedrawing;
    if (!groundStays)
        for (const Batch& batch : redrawing.leading.list.batches)
            redrawing.leading.versions.push_back(batch.texture ? batch.texture->getVersion() : 0);
    FrameRecord frame = recordFrame(*mList, mViewport);
    std::vector<Box> damage = !redrawing.drawsWhole && mDevice->keepsFrame(mViewport)
                                  ? findDamage(redrawing.lastFrame, frame)
                                  : std::vector{frameBox(mViewport)};
    // Where the backdrop changed, its picture shows other pixels.
    if (!backdropDamage.empty()) {
        damage.insert(damage.end(), backdropDamage.begin(), backdropDamage.end());
        damage = mergeDamage(std::move(damage), frameBox(mViewport));
    }
    redrawing.redraws = planRedraws(*mList, frame, damage);
    if (!groundStays) redrawing.leading.drawnWhole = damage.size() == 1 && damage.front() == frameBox(mViewport);
    redrawing.groundQuads = 0;
    for (const Batch& batch : ground.batches)
        redrawing.groundQuads += batch.quads;
    mDevice->draw(*mList, mViewport, redrawing.redraws, groundStays ? nullptr : &ground);
    redrawing.lastFrame = std::move(frame);
}

Image Renderer::readPixels() const
{
    return mDevice ? mDevice->readPixels(mViewport.frame) : GlDevice::readWindow(mViewport.frame);
}

int Renderer::getGroundQuads() const
{
    return mRedrawing->groundQuads;
}

double Renderer::getGroundRedrawn() const
{
    const double window = mViewport.frame.width * mViewport.frame.height;
    return mDevice && window > 0 ? mDevice->getGroundRedrawn() / window : 0;
}

int Renderer::getDrawCalls() const
{
    return static_cast<int>(mList->batches.size());
}

double Renderer::getFilledPixels() const
{
    return filledPixels(*mList, mRedrawing->redraws, mViewport) +
           filledPixels(mRedrawing->backdrop, mRedrawing->backdropRedraws, mViewport);
}

double Renderer::getFilledScreens() const
{
    return inWindows(getFilledPixels());
}

double Renderer::getFilledPixelsWhole() const
{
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

void Renderer::presentWholeAgain()
{
    if (!mDevice) return;
    const Box whole = frameBox(mViewport);
    // Its ground too, not copied from where the device keeps it: the copy must look the same.
    mDevice->draw(*mList, mViewport, planRedraws(*mList, mRedrawing->lastFrame, std::span(&whole, 1)), nullptr);
}

std::vector<Box> Renderer::presentBackdrop()
{
    Redrawing& redrawing = *mRedrawing;
    const bool builtAhead = !redrawing.hiddenBuilt.empty() || redrawing.aheadTop > 0;
    // The scene drawn ahead under a page that has gone, whole and drawn as this frame is.
    std::optional<FrameRecord> ahead;
    std::vector<Box> stale;
    // A backdrop over the page is drawn where the hidden one was drawn ahead.
    if (redrawing.hidesBackdrop && redrawing.hasBackdrop) redrawing.forgetAhead();
    if (!redrawing.hidesBackdrop) {
        if (redrawing.aheadTop >= frameBox(mViewport).top &&
            redrawing.aheadWithStencil == mDevice->drawsWithStencil() && mDevice->holdsBackdrop(mViewport))
            ahead = std::move(redrawing.ahead);
        stale = std::move(redrawing.aheadStale);
        redrawing.hidden = {};
        redrawing.hiddenStencils.clear();
        redrawing.hiddenBuilt.clear();
        redrawing.forgetAhead();
    }
    if (!redrawing.hasBackdrop) {
        // Hidden, its framebuffer stays for what is built ahead, and for the page's going.
        if (!redrawing.hidesBackdrop) {
            if (redrawing.keepsBackdrop || builtAhead) mDevice->dropBackdrop();
            redrawing.backdropPicture.reset();
        }
        redrawing.keepsBackdrop = false;
        redrawing.lastBackdrop = {};
        return {};
    }
    DrawList& backdrop = redrawing.backdrop;
    dropHidden(backdrop, redrawing.backdropStencils, mViewport);
    mDevice->upload(backdrop);
    FrameRecord record = recordFrame(backdrop, mViewport);
    std::vector<Box> damage = redrawing.keepsBackdrop && mDevice->keepsBackdrop(mViewport)
                                  ? findDamage(redrawing.lastBackdrop, record)
                              : ahead ? damageSince(*ahead, record, std::move(stale), frameBox(mViewport))
                                      : copiedFromFrame(record);
    redrawing.backdropRedraws = planRedraws(backdrop, record, damage);
    if (mDevice->drawBackdrop(backdrop, mViewport, redrawing.backdropRedraws, *redrawing.backdropPicture)) {
        redrawing.lastBackdrop = std::move(record);
        redrawing.keepsBackdrop = true;
        redrawing.keptFolds = redrawing.foldsMade;
        return damage;
    }
    // It cannot be kept: the frame draws it first, in place of its picture.
    const std::size_t shift = backdrop.vertices.size() - backdropVertices;
    for (StencilRun& run : mStencilRuns)
        run = {run.firstVertex + shift, run.endVertex + shift};
    mStencilRuns.insert(mStencilRuns.begin(), redrawing.backdropStencils.begin(), redrawing.backdropStencils.end());
    backdrop.append(*mList, backdropVertices);
    *mList = std::move(backdrop);
    redrawing.beginFrame();
    redrawing.keepsBackdrop = false;
    redrawing.backdropPicture.reset();
    return {};
}

// The frame last drawn is kept as if drawn whole, and where its quads are those of the backdrop, in the same places
// and order, a copy shows what drawing them there would. Its ground is drawn with the rest, or copied from where it
// is kept drawn as the rest would draw it.
std::vector<Box> Renderer::copiedFromFrame(const FrameRecord& backdrop)
{
    const Box whole = frameBox(mViewport);
    FrameRecord shown = mRedrawing->lastFrame;
    for (FrameRecord::Quad& quad : shown.quads)
        quad.state.ground = false;
    std::vector<Box> damage = findDamage(shown, backdrop);
    if (damage.size() == 1 && damage.front() == whole) return damage;
    if (!mDevice->copyFrameToBackdrop(mViewport)) return {whole};
    return damage;
}

void Renderer::endBackdrop()
{
    Redrawing& redrawing = *mRedrawing;
    const Rect window{{}, mViewport.design};
    if (redrawing.drawsWhole || !mDevice || !mDevice->canKeepBackdrop() || !mStencils.empty() ||
        mClips.back() != window || mViewport.area.size.width < 1 || mViewport.area.size.height < 1)
        return;
    // The picture of an earlier backdrop stands first, and it is kept whole in the new one.
    const std::size_t from = redrawing.hasBackdrop ? backdropVertices : 0;
    const std::size_t fold = redrawing.folds.size();
    DrawList folded;
    folded.append(*mList, from);
    // Its pictures reach the device as the frame is drawn, those that it shows: a picture whose pixels changed since
    // is recorded at a version never drawn.
    FrameRecord& record = redrawing.folds.emplace_back(recordFrame(folded, mViewport));
    auto& pictures = redrawing.foldPictures.emplace_back();
    auto quad = record.quads.begin();
    for (const Batch& batch : folded.batches) {
        pictures.emplace_back(batch.texture, batch.quads);
        if (batch.texture && batch.texture->isChanging())
            std::for_each(quad, quad + batch.quads, [](FrameRecord::Quad& one) { one.version = unseenVersion; });
        quad += batch.quads;
    }
    if (!redrawing.keepsBackdrop || fold >= redrawing.keptFolds) {
        if (fold >= redrawing.lastFolds.size()) return;
        const std::vector<Box> changed = findDamage(redrawing.lastFolds[fold], redrawing.folds.back());
        if (changed.size() == 1 && changed.front() == frameBox(mViewport)) return;
    }
    double points = redrawing.backdropPoints;
    for (const Batch& batch : mList->batches)
        for (int quad = 0; quad < batch.quads; ++quad)
            if (batch.firstVertex + 4 * static_cast<std::size_t>(quad) >= from)
                points += filledArea(cornersOf(*mList, batch, quad), batch.state.clip);
    if (points < leastBackdropWindows * window.size.width * window.size.height) return;

    const std::size_t base = redrawing.backdrop.vertices.size();
    for (const StencilRun& run : mStencilRuns)
        redrawing.backdropStencils.push_back({base + run.firstVertex - from, base + run.endVertex - from});
    redrawing.backdrop.append(*mList, from);
    redrawing.backdropPoints = points;
    mStencilRuns.clear();
    mList->vertices.clear();
    mList->batches.clear();
    mList->joinFloor = 0;

    const Size frame = mViewport.frame;
    if (!redrawing.backdropPicture || redrawing.backdropPicture->getSize() != frame)
        redrawing.backdropPicture = std::make_shared<Texture>(frame, true, Texture::Source{}, [] {
            return Image{.width = 1, .height = 1, .pixels = {Pixel{0, 0, 0, 255}}, .opaque = true};
        });
    // Each pixel of the window shows the texel that it drew.
    const bool topFirst = mDevice->backdropRowsTopFirst();
    const Corners corners = cornersOf(window, {});
    Corners texels;
    std::ranges::transform(corners, texels.begin(), [&](Vec2 point) {
        const Vec2 pixel = mViewport.designToPixels().apply(point);
        return Vec2{pixel.x / frame.width, topFirst ? 1 - pixel.y / frame.height : pixel.y / frame.height};
    });
    // It shows the backdrop, and an earlier one within it: it does not hide them, as another picture over the whole
    // window would.
    redrawing.hasBackdrop = false;
    addQuad(redrawing.backdropPicture, corners, texels, Paint{});
    redrawing.hasBackdrop = true;
    ++redrawing.foldsMade;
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
    state.blends = area < backdropArea || colour.a < 255 || (texture && !texture->isOpaque());
    if (hidesTheWindow(corners, texture, colour)) {
        if (mRedrawing->hasBackdrop) mRedrawing->hideBackdrop(); // nothing of it can be seen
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
    if (!mStencils.empty() || colour.a < 255 || (texture && !texture->isOpaque()) || !isUpright(corners)) return false;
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
