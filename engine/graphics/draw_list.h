#pragma once

#include "engine/graphics/texture.h"

#include <algorithm>
#include <vector>

namespace kestrune {

struct Vertex {
    Vec2 position; ///< in design points
    Vec2 texel;    ///< in fractions of the texture
    Pixel colour;  ///< light without alpha is added to what is behind, so both blends share a batch
};

/// Everything but the texture that ends a batch when it changes.
struct DrawState {
    enum class Target { Colour, RaiseStencil, LowerStencil };

    Rect clip;            ///< in design points
    int stencilLevel = 0; ///< only pixels at this level are touched
    Target target = Target::Colour;
    float alphaThreshold = 0; ///< of the stencil targets
    bool blends = true;
    bool sharp = false; ///< the nearest texel is sampled: only where each pixel falls on a texel's centre anyway
    /// Of the opaque pictures that the frame begins with, which a device may keep drawn apart and copy in.
    bool ground = false;

    bool operator==(const DrawState&) const = default;
};

/// Quads that one draw call shows.
struct Batch {
    static constexpr int mostQuads = 16384; ///< as many as 16-bit indices reach

    std::shared_ptr<Texture> texture; ///< null for plain colour
    DrawState state;
    std::size_t firstVertex = 0;
    int quads = 0;
};

/// One frame, ready for the device.
struct DrawList {
    std::vector<Vertex> vertices; ///< four for each quad, in order round it
    std::vector<Batch> batches;
    /// Batches before this one take no more quads: a stencil began or ended after them.
    std::size_t joinFloor = 0;

    /// Answers the four vertices to fill in.
    Vertex* addQuad(const std::shared_ptr<Texture>& texture, const DrawState& state)
    {
        if (batches.empty() || !takes(batches.back(), texture, state))
            batches.push_back({texture, state, vertices.size()});
        ++batches.back().quads;
        vertices.resize(vertices.size() + 4);
        return &vertices[vertices.size() - 4];
    }

    /// Likewise for a quad within `bounds`, which may join an earlier batch of its texture and state when nothing
    /// drawn after that batch comes near it: a screen that alternates two pictures in places of their own, such as
    /// coins on their glows, still takes two draw calls, and every pixel comes out as it would in order.
    Vertex* addQuad(const std::shared_ptr<Texture>& texture, const DrawState& state, const Rect& bounds)
    {
        const std::size_t earlier = joinableBatch(texture, state, bounds);
        if (earlier == batches.size()) return addQuad(texture, state);
        Batch& batch = batches[earlier];
        const std::size_t at = batch.firstVertex + 4 * static_cast<std::size_t>(batch.quads);
        ++batch.quads;
        vertices.insert(vertices.begin() + static_cast<std::ptrdiff_t>(at), 4, Vertex{});
        for (std::size_t later = earlier + 1; later < batches.size(); ++later)
            batches[later].firstVertex += 4;
        return &vertices[at];
    }

    /// Whether any batch draws into a stencil or only where one lets it.
    bool drawsStencil() const
    {
        return std::ranges::any_of(batches, [](const Batch& batch) {
            return batch.state.target != DrawState::Target::Colour || batch.state.stencilLevel > 0;
        });
    }

private:
    static bool takes(const Batch& batch, const std::shared_ptr<Texture>& texture, const DrawState& state)
    {
        return batch.texture == texture && batch.state == state && batch.quads < Batch::mostQuads;
    }

    /// The batch that the quad may join out of order, or `batches.size()`. Only a few batches back are looked at,
    /// and only so many quads after them, so that a frame stays linear in its quads.
    std::size_t joinableBatch(const std::shared_ptr<Texture>& texture, const DrawState& state, Rect bounds) const
    {
        constexpr std::size_t lookBack = 8;     // batches
        constexpr std::size_t mostPassed = 256; // quads
        constexpr float room = 1;               // points, against rounding at shared edges
        if (batches.size() < 2 || takes(batches.back(), texture, state)) return batches.size();
        bounds = {bounds.origin - Vec2{room, room}, {bounds.size.width + 2 * room, bounds.size.height + 2 * room}};
        const std::size_t lowest = std::max(joinFloor, batches.size() > lookBack ? batches.size() - lookBack : 0);
        std::size_t passedFrom = vertices.size(); // the quads from here on have been passed already
        for (std::size_t candidate = batches.size() - 1; candidate-- > lowest;) {
            const std::size_t from = batches[candidate + 1].firstVertex;
            if ((vertices.size() - from) / 4 > mostPassed) return batches.size();
            for (std::size_t quad = from; quad < passedFrom; quad += 4)
                if (quadBounds(quad).intersects(bounds)) return batches.size();
            passedFrom = from;
            if (takes(batches[candidate], texture, state)) return candidate;
        }
        return batches.size();
    }

    Rect quadBounds(std::size_t first) const
    {
        Vec2 low = vertices[first].position, high = low;
        for (std::size_t i = first + 1; i < first + 4; ++i) {
            low = {std::min(low.x, vertices[i].position.x), std::min(low.y, vertices[i].position.y)};
            high = {std::max(high.x, vertices[i].position.x), std::max(high.y, vertices[i].position.y)};
        }
        return {low, {high.x - low.x, high.y - low.y}};
    }
};

} // namespace kestrune
