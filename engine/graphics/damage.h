#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/pixel_grid.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace kestrune {

/// What a frame drew, quad by quad in drawing order, to be told apart from the next.
struct FrameRecord {
    struct Quad {
        std::uint64_t texture = 0; ///< its identity; 0 for plain colour
        std::uint64_t version = 0;
        DrawState state;
        std::array<Vertex, 4> vertices;
        Box reach; ///< the whole pixels that it can touch, which follow from the rest
    };

    Viewport viewport;
    std::vector<Quad> quads;
};

/// The list must have had its textures uploaded: their versions are those drawn.
FrameRecord recordFrame(const DrawList& list, const Viewport& viewport);

/// The pixels of the frame in whole pixels, from its bottom-left corner.
Box frameBox(const Viewport& viewport);

/// Where the pixels that `now` draws may differ from those of `before`: the reach of every quad that only one of the
/// two draws, or that both draw in another order among the rest, and where a quad's reach changed with its clip.
/// Outside it, the same quads meet each pixel in the same order, so it is already right. The whole frame when the
/// frames have other viewports. Few boxes, which do not overlap.
std::vector<Box> findDamage(const FrameRecord& before, const FrameRecord& now);

/// Joins boxes that overlap, and those that cost less drawn as one, until at most a few are left, none overlapping.
/// The whole frame when there are too many to sort out, or they cover most of it.
std::vector<Box> mergeDamage(std::vector<Box> boxes, const Box& frame);

/// Quads `first` to `first + quads` of a batch.
struct BatchPart {
    std::size_t batch = 0;
    int first = 0;
    int quads = 0;
};

/// A box of the frame cleared and drawn again, by the parts of batches that reach into it, in order.
struct Redraw {
    Box box;
    std::vector<BatchPart> parts;
};

/// For each box of the damage, what to draw there: of each batch, its quads from the first that reaches into the box
/// to the last.
std::vector<Redraw> planRedraws(const DrawList& list, const FrameRecord& record, std::span<const Box> damage);

} // namespace kestrune
