#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/pixel_grid.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace kestrune {

/// What a frame draws, quad by quad in drawing order, to be told apart from the next: the one comparison that decides
/// what is drawn again.
struct FrameRecord {
    struct Quad {
        std::uint64_t texture = 0; ///< its identity; 0 for plain colour
        std::uint64_t version = 0; ///< of its pixels, as a device shows them once it is drawn
        DrawState state;
        std::array<Vertex, 4> vertices;
        Box reach;                 ///< the whole pixels that it can touch, which follow from the rest
        std::array<Box, 2> covers; ///< pixels that it fills with its own, whatever lay under them (`coversOf`)
        std::uint64_t hash = 0;    ///< of all but the clip
    };

    Viewport viewport;
    std::vector<Quad> quads;
    /// The hash of each quad and its place, in that order, to find a quad's match among them.
    std::vector<std::pair<std::uint64_t, std::size_t>> byHash;
};

/// The whole pixels that the quad fills with its own, whatever lay under them: those of plain colour or of the opaque
/// parts of its picture, at full opacity with normal blending, upright, with no stencil in force, inside its clip. None
/// where that is not known. Opaque is known, never guessed.
std::array<Box, 2> coversOf(const PixelGrid& pixels, const Batch& batch, const Vertex* quad);

/// The list as the scene drew it: what the device must show, before anything is left out of it.
FrameRecord recordFrame(const DrawList& list, const Viewport& viewport);

/// The pixels of the frame in whole pixels, from its bottom-left corner.
Box frameBox(const Viewport& viewport);

/// Where the pixels that `now` draws may differ from those of `before`: the reach of every quad that only one of the
/// two draws, or that both draw in another order among the rest, and where a quad's reach changed with its clip; but
/// not where a quad that both draw, later, covers it in both. Outside it, the same quads meet each pixel in the same
/// order from the last that covers it, so it is already right. The whole frame when the
/// frames have other viewports. Few boxes, which do not overlap.
std::vector<Box> findDamage(const FrameRecord& before, const FrameRecord& now);

/// Joins boxes that cost less drawn as one, then cuts those still overlapping apart, until at most a few are left, none
/// overlapping. The whole frame when there are too many to sort out, or they cover most of it.
std::vector<Box> mergeDamage(std::vector<Box> boxes, const Box& frame);

/// What of `box` lies outside `hole`, which lies within it: four boxes that do not overlap, some of them empty.
std::array<Box, 4> piecesRound(const Box& box, const Box& hole);

/// Adds to `into` what of `box` the cover leaves, as up to four boxes that do not overlap.
void cutAway(const Box& box, const Box& cover, std::vector<Box>& into);

/// Adds `box` to boxes that do not overlap: those that it holds give way to it, and others keep what it shares with
/// them.
void addApart(std::vector<Box>& boxes, const Box& box);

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
std::vector<Redraw> planRedraws(const DrawList& list, const Viewport& viewport, std::span<const Box> damage);

} // namespace kestrune
