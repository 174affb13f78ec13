#include "engine/graphics/occlusion.h"

#include "engine/graphics/damage.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/pixel_grid.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace kestrune {

std::optional<bool> uprightAcross(Vec2 c0, Vec2 c1, Vec2 c2, Vec2 c3)
{
    if (c0 == c2) return std::nullopt;
    if (c0.y == c1.y && c1.x == c2.x && c2.y == c3.y && c3.x == c0.x) return true;
    if (c0.x == c1.x && c1.y == c2.y && c2.x == c3.x && c3.y == c0.y) return false;
    return std::nullopt;
}

namespace {

using Target = DrawState::Target;

/// Square pixels that a shape must lose for each box it is drawn in, round what covers it, or trimmed: each box is a
/// draw call of its own, which costs the thread that makes it more than the rasteriser saves on fewer pixels. A song
/// row cut round its icon and its button took 26 calls, and the home list scrolled lost frames to them.
constexpr float leastSaving = 64 * 64;
/// Square pixels from which an opaque picture is looked at as a cover.
constexpr float leastCover = 48 * 48;
constexpr std::size_t mostCovers = 64;
constexpr std::size_t mostPieces = 64;

/// Whether each pixel's centre inside the quad falls on a texel's centre, one texel to a pixel: there the nearest
/// texel is all that mixing four would give.
bool meetsOneToOne(const PixelGrid& pixels, const Vertex* quad, Size texture)
{
    constexpr float slack = 1e-4f; // texels
    if (uprightAcross(quad[0].position, quad[1].position, quad[2].position, quad[3].position) != true ||
        uprightAcross(quad[0].texel, quad[1].texel, quad[2].texel, quad[3].texel) != true)
        return false;
    const auto fits = [&](float from, float to, float texelFrom, float texelTo) {
        const float step = (texelTo - texelFrom) / (to - from);
        const float offset = texelFrom - step * from;
        return std::abs(std::abs(step) - 1) < slack && std::abs(offset - std::round(offset)) < slack;
    };
    const Vec2 low = pixels.designToPixels().apply(quad[0].position);
    const Vec2 high = pixels.designToPixels().apply(quad[2].position);
    return fits(low.x, high.x, quad[0].texel.x * texture.width, quad[2].texel.x * texture.width) &&
           fits(low.y, high.y, quad[0].texel.y * texture.height, quad[2].texel.y * texture.height);
}

/// For a quad whose shape and texels stand upright: the part of it, in points, that shows the texels of `part`
/// (pixels from the texture's top-left corner). Nothing when the quad is turned or skewed.
std::optional<Box> placeOf(const Vertex* quad, const Rect& part, Size texture)
{
    const auto shape = uprightAcross(quad[0].position, quad[1].position, quad[2].position, quad[3].position);
    const auto texels = uprightAcross(quad[0].texel, quad[1].texel, quad[2].texel, quad[3].texel);
    if (!shape || !texels) return std::nullopt;
    // Along the quad's first side and its last, the share of the way at which the part begins and ends.
    const auto shares = [&](float from, float to, float low, float high) {
        const float a = (low - from) / (to - from), b = (high - from) / (to - from);
        return std::pair{std::clamp(std::min(a, b), 0.f, 1.f), std::clamp(std::max(a, b), 0.f, 1.f)};
    };
    const float u0 = part.left() / texture.width, u1 = part.right() / texture.width;
    const float v0 = part.bottom() / texture.height, v1 = part.top() / texture.height; // y down
    const Vec2 t0 = quad[0].texel, t1 = quad[1].texel, t3 = quad[3].texel;
    const auto first = *texels ? shares(t0.x, t1.x, u0, u1) : shares(t0.y, t1.y, v0, v1);
    const auto last = *texels ? shares(t0.y, t3.y, v0, v1) : shares(t0.x, t3.x, u0, u1);
    const Vec2 p0 = quad[0].position, along = quad[1].position - p0, up = quad[3].position - p0;
    const Vec2 a = p0 + along * first.first + up * last.first;
    const Vec2 b = p0 + along * first.second + up * last.second;
    if (first.second <= first.first || last.second <= last.first) return Box{};
    return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Rect grown(const Rect& box, float by)
{
    return {box.origin - Vec2{by, by}, {box.size.width + 2 * by, box.size.height + 2 * by}};
}

/// Where the quad shows only texels of `opaque`, an opaque part of its texture (pixels from its top-left corner).
/// Drawing mixes each pixel's texel with its neighbours, so a texel of room is left inside, but for the texture's own
/// edges, beyond which nothing is mixed in.
std::optional<Box> opaquePlaceOf(const Vertex* quad, const Rect& opaque, Size texture)
{
    if (opaque.size.width <= 2 || opaque.size.height <= 2) return std::nullopt;
    const float left = opaque.left() > 0 ? 1 : 0, right = opaque.right() < texture.width ? 1 : 0;
    const float top = opaque.bottom() > 0 ? 1 : 0, bottom = opaque.top() < texture.height ? 1 : 0; // y down
    const Rect kept{{opaque.left() + left, opaque.bottom() + top},
                    {opaque.size.width - left - right, opaque.size.height - top - bottom}};
    return placeOf(quad, kept, texture);
}

struct Quad {
    std::size_t batch;
    std::size_t vertex;
    Box pixels; ///< what it can touch
    bool dropped = false;
    bool untouched = false;                 ///< it reaches none of the boxes to be drawn, and stays as it stands
    std::size_t firstPiece = 0, pieces = 0; ///< the boxes to draw it in, when it is cut
};

class Sweep {
public:
    Sweep(const DrawList& list, const Viewport& viewport, std::span<const Box> damage)
        : mList(list), mPixels(viewport), mDamage(damage)
    {}

    std::vector<Quad> quads;
    std::vector<Box> pieces;

    void collect()
    {
        quads.reserve(mList.vertices.size() / 4);
        for (std::size_t b = 0; b < mList.batches.size(); ++b) {
            const Batch& batch = mList.batches[b];
            const Box clip = mPixels.scissor(batch.state.clip);
            for (int q = 0; q < batch.quads; ++q) {
                const std::size_t vertex = batch.firstVertex + 4 * static_cast<std::size_t>(q);
                const Vertex* vertices = &mList.vertices[vertex];
                const Box whole = mPixels.around(boundsOf(std::span(vertices, 4))) & clip;
                if (!meetsDamage(whole)) {
                    quads.push_back({b, vertex, whole});
                    quads.back().untouched = true;
                    continue;
                }
                quads.push_back({b, vertex, reach(batch, vertices, whole)});
            }
        }
    }

    /// Back to front, each cover hiding what lies behind it.
    void run(std::span<const StencilRun> stencils)
    {
        auto stencil = stencils.rbegin();
        for (std::size_t i = quads.size(); i-- > 0;) {
            while (stencil != stencils.rend() && stencil->firstVertex > quads[i].vertex)
                ++stencil;
            if (stencil != stencils.rend() && quads[i].vertex < stencil->endVertex) {
                i = sweepStencil(i, stencil->firstVertex);
                ++stencil;
                continue;
            }
            // What is not drawn neither hides nor is hidden where anything is.
            if (quads[i].untouched) continue;
            sweepColour(quads[i]);
            addCover(quads[i]);
        }
    }

private:
    /// The stencil's quads end at `last`. Answers the index of its first.
    std::size_t sweepStencil(std::size_t last, std::size_t firstVertex)
    {
        std::size_t first = last;
        Box reach = quads[last].pixels;
        while (first > 0 && quads[first - 1].vertex >= firstVertex) {
            --first;
            const Box& more = quads[first].pixels;
            reach = {std::min(reach.left, more.left), std::min(reach.bottom, more.bottom),
                     std::max(reach.right, more.right), std::max(reach.top, more.top)};
        }
        const bool hidden = isCovered(reach);
        for (std::size_t i = first; i <= last; ++i)
            if (hidden)
                quads[i].dropped = true;
            else if (mList.batches[quads[i].batch].state.target == Target::Colour && !quads[i].untouched)
                sweepColour(quads[i]);
        return first;
    }

    void sweepColour(Quad& quad)
    {
        if (quad.pixels.empty() || isCovered(quad.pixels)) {
            quad.dropped = true;
            return;
        }
        const Batch& batch = mList.batches[quad.batch];
        const Box whole =
            mPixels.around(boundsOf(std::span(&mList.vertices[quad.vertex], 4))) & mPixels.scissor(batch.state.clip);
        const std::size_t start = pieces.size();
        pieces.push_back(quad.pixels);
        // The largest covers first; one that would leave too many pieces is passed over.
        if (mSortedCovers.size() != mCovers.size() || mCoversChanged) {
            mSortedCovers = mCovers;
            std::ranges::sort(mSortedCovers, std::greater{}, &Box::area);
            mCoversChanged = false;
        }
        for (const Box& cover : mSortedCovers) {
            if (!cover.intersects(quad.pixels)) continue;
            mLeft.clear();
            for (std::size_t p = start; p < pieces.size(); ++p)
                cutAway(pieces[p], cover, mLeft);
            if (mLeft.size() > mostPieces) continue;
            pieces.resize(start);
            pieces.insert(pieces.end(), mLeft.begin(), mLeft.end());
        }
        float kept = 0;
        for (std::size_t p = start; p < pieces.size(); ++p)
            kept += pieces[p].area();
        if (whole.area() - kept >= leastSaving * static_cast<float>(pieces.size() - start)) {
            quad.firstPiece = start;
            quad.pieces = pieces.size() - start;
        } else {
            pieces.resize(start);
        }
    }

    bool isCovered(const Box& box) const
    {
        return std::ranges::any_of(mCovers, [&](const Box& cover) { return cover.holds(box); });
    }

    void addCover(const Quad& quad)
    {
        if (quad.dropped) return;
        for (const Box& cover : coversOf(mPixels, mList.batches[quad.batch], &mList.vertices[quad.vertex]))
            addCover(cover);
    }

    void addCover(const Box& cover)
    {
        // One outside the damage would only cut what is drawn there into more pieces.
        if (cover.area() < leastCover || !meetsDamage(cover)) return;
        if (mCovers.size() < mostCovers) {
            mCovers.push_back(cover);
            return;
        }
        auto smallest = std::ranges::min_element(mCovers, {}, &Box::area);
        if (smallest->area() >= cover.area()) return;
        *smallest = cover;
        mCoversChanged = true;
    }

    /// The pixels that the quad can touch: inside its clip, and within the box round what its picture shows, a texel
    /// wider each way.
    Box reach(const Batch& batch, const Vertex* vertices, Box box) const
    {
        if (!batch.texture || batch.state.target != Target::Colour) return box;
        const PictureAreas& areas = batch.texture->getAreas();
        const Size size = batch.texture->getSize();
        const Rect& visible = areas.visible;
        if (visible.size.width >= size.width && visible.size.height >= size.height) return box;
        if (visible.size.width <= 0) return {};
        // Filtering mixes in the pixel beyond each edge.
        const auto place = placeOf(vertices, grown(visible, 1), size);
        return place ? box & mPixels.around(*place) : box;
    }

    bool meetsDamage(const Box& box) const
    {
        return std::ranges::any_of(mDamage, [&](const Box& damaged) { return damaged.intersects(box); });
    }

    const DrawList& mList;
    PixelGrid mPixels;
    std::span<const Box> mDamage;
    std::vector<Box> mCovers;
    std::vector<Box> mSortedCovers; ///< largest first
    std::vector<Box> mLeft;         ///< what a cover leaves of a quad's pieces
    bool mCoversChanged = false;    ///< since they were sorted, beyond those added
};

} // namespace

std::array<Box, 2> coversOf(const PixelGrid& pixels, const Batch& batch, const Vertex* quad)
{
    std::array<Box, 2> covers{};
    const DrawState& state = batch.state;
    if (state.target != Target::Colour || state.stencilLevel != 0 ||
        std::any_of(quad, quad + 4, [](const Vertex& vertex) { return vertex.colour.a != 255; }))
        return covers;
    const auto inClip = [&](const Box& points) {
        return pixels.inside(points) &
               pixels.inside({state.clip.left(), state.clip.bottom(), state.clip.right(), state.clip.top()});
    };
    if (!batch.texture) {
        if (uprightAcross(quad[0].position, quad[1].position, quad[2].position, quad[3].position))
            covers[0] = inClip(boundsOf(std::span(quad, 4)));
        return covers;
    }
    const PictureAreas& areas = batch.texture->getAreas();
    const Rect opaque[] = {areas.opaque, areas.opaqueToo};
    for (std::size_t i = 0; i < covers.size(); ++i)
        if (const auto place = opaquePlaceOf(quad, opaque[i], batch.texture->getSize())) covers[i] = inClip(*place);
    return covers;
}

void dropHidden(DrawList& list, std::span<const StencilRun> stencils, const Viewport& viewport,
                std::span<const Box> damage)
{
    Sweep sweep(list, viewport, damage);
    sweep.collect();
    sweep.run(stencils);

    DrawList kept;
    kept.vertices.reserve(list.vertices.size());
    const PixelGrid pixels(viewport);
    const auto add = [&](const Quad& quad, const DrawState& state) {
        const Vertex* from = &list.vertices[quad.vertex];
        std::copy(from, from + 4, kept.addQuad(list.batches[quad.batch].texture, state));
    };
    for (const Quad& quad : sweep.quads) {
        if (quad.dropped) continue;
        const Batch& batch = list.batches[quad.batch];
        if (quad.untouched) {
            add(quad, batch.state);
            continue;
        }
        DrawState state = batch.state;
        // Only for large pictures: a small one would leave its batch for little. The ground is drawn as it stands, each
        // piece as the whole, as the device draws it apart.
        state.sharp = batch.texture && state.target == Target::Colour && !state.ground &&
                      quad.pixels.area() >= leastSaving &&
                      meetsOneToOne(pixels, &list.vertices[quad.vertex], batch.texture->getSize());
        if (quad.pieces == 0) {
            add(quad, state);
            continue;
        }
        for (const Box& box : std::span(sweep.pieces).subspan(quad.firstPiece, quad.pieces)) {
            DrawState piece = state;
            piece.clip = pixels.toPoints(box);
            add(quad, piece);
        }
    }
    list = std::move(kept);
}

} // namespace kestrune
