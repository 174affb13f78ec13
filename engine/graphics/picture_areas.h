#pragma once

#include "engine/core/geometry.h"

#include <cstdint>
#include <vector>

namespace kestrune {

struct Image;

/// Which cells of a picture are wholly transparent (all four channels 0: light without alpha is still added), with
/// each pixel next to them, so that a sample anywhere in one mixes only such pixels. Found once as the pixels are read.
class ClearCells {
public:
    ClearCells() = default;
    explicit ClearCells(const Image& image);

    bool any() const { return mAny; }
    /// Where a part of the picture, such as a frame of a sheet, shows anything when it is sampled with filtering: boxes
    /// that do not overlap, outside which a sample mixes only wholly transparent pixels; none when it shows nothing. A
    /// box more is taken only where it leaves out at least `leastSaving` square pixels. In pixels from the picture's
    /// top-left corner; the last few parts asked about are kept.
    const std::vector<Rect>& within(const Rect& part, float leastSaving) const;

private:
    struct Known {
        Rect part;
        float leastSaving = 0;
        std::vector<Rect> boxes;
    };

    bool isClear(int column, int row) const { return mClear[static_cast<std::size_t>(row * mAcross + column)] != 0; }
    std::vector<Rect> find(const Rect& part, float leastSaving) const;

    int mSide = 0; ///< pixels
    int mAcross = 0, mDown = 0;
    std::vector<std::uint8_t> mClear; ///< a cell a byte, the top row first
    bool mAny = false;
    mutable std::vector<Known> mKnown;
    mutable std::size_t mNextKnown = 0; ///< the one to replace
};

/// Square pixels that a picture must leave undrawn for each box more that it is drawn in, round where it is wholly
/// transparent: its pixels are sampled, and cost more than plain ones.
inline constexpr float leastClearCut = 32 * 32;

/// Where a picture can be seen, in pixels from its top-left corner, found once as it is loaded.
struct PictureAreas {
    Rect visible;   ///< outside it every pixel is wholly transparent
    Rect opaque;    ///< the largest box whose every pixel has full alpha; empty when there is none
    Rect opaqueToo; ///< the one that adds most to it
    ClearCells clear;
};

/// Found where the pixels are read, and so are the boxes round the clear cells that the whole picture is drawn in at
/// about one texel a pixel, which `ClearCells::within` then keeps.
PictureAreas findPictureAreas(const Image& image);

} // namespace kestrune
