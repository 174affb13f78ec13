#pragma once

#include "engine/graphics/texture.h"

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

    /// Answers the four vertices to fill in.
    Vertex* addQuad(const std::shared_ptr<Texture>& texture, const DrawState& state)
    {
        if (batches.empty() || batches.back().texture != texture || batches.back().state != state ||
            batches.back().quads == Batch::mostQuads)
            batches.push_back({texture, state, vertices.size()});
        ++batches.back().quads;
        vertices.resize(vertices.size() + 4);
        return &vertices[vertices.size() - 4];
    }
};

} // namespace kestrune
