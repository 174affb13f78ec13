#pragma once

#include "engine/core/geometry.h"

#include <cstddef>
#include <optional>
#include <span>

namespace kestrune {

struct Box;
struct DrawList;
struct Viewport;

/// Whether the four corners stand round a box with upright sides, the first side across (true) or along (false).
std::optional<bool> uprightAcross(Vec2 c0, Vec2 c1, Vec2 c2, Vec2 c3);

/// The vertices from a stencil's start to its removal, what it clips included.
struct StencilRun {
    std::size_t firstVertex;
    std::size_t endVertex;
};

/// Takes out of a finished frame what cannot be seen, leaving every pixel as it was: a shape that opaque pictures
/// drawn after it wholly cover is dropped, a large one that they partly cover is drawn only round them, and a
/// picture, where that saves enough, only within the box round its pixels that are not wholly transparent. A stencil
/// goes only as a whole, with all that it clips. `stencils` are the outermost ones, in order. Only what reaches
/// `damage`, the boxes that will be drawn, is looked at: the rest is not drawn, and stays as it stands.
void dropHidden(DrawList& list, std::span<const StencilRun> stencils, const Viewport& viewport,
                std::span<const Box> damage);

} // namespace kestrune
