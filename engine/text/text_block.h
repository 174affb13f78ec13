#pragma once

#include "engine/graphics/sprite_frame.h"
#include "engine/text/fonts.h"

#include <functional>

namespace kestrune {

/// A block of text drawn at one scale.
struct TextPicture {
    SpriteFrame frame;
    Rect box;        ///< where it goes, in the block's points; outlines and shadows reach beyond the block
    float scale = 1; ///< pixels for each point
    Colour fill;
    /// Begins painting its pixels on a worker thread, unless that has begun or a device has had them. Without it, a
    /// device that first shows the picture paints them.
    std::function<void()> paintSoon = [] {};
};

/// A text laid out in a style. Labels that look alike share one block, and so one picture.
class TextBlock {
public:
    /// Characters. The game's longest text has 355; a longer one comes from outside and is cut, ending in an ellipsis,
    /// well before its line outgrows what the layout can measure (about 20,000 ems).
    static constexpr std::size_t longestText = 2048;
    /// Pixels of one picture, 16 MB: a page of text at three times the design size. A larger one is drawn less finely.
    static constexpr float mostPixels = 4 << 20;

    /// Blocks that were lately in use are kept, so a reused list row or a rebuilt screen lays out nothing.
    static std::shared_ptr<TextBlock> get(const std::string& text, const TextStyle& style);

    TextBlock(const std::string& text, TextStyle style);

    Size getSize() const { return mSize; }
    /// Without an outline or a shadow, white text can be tinted to any colour as it is drawn.
    bool canBeTinted() const { return mStyle.outline.width <= 0 && !mStyle.shadow.isShown(); }
    /// For a label being drawn: the picture kept from a label that looked alike, else `ahead` when it is of this scale
    /// and fill, else a new one. It is kept for the labels after it (`TextPictures`).
    std::shared_ptr<const TextPicture> getPicture(float scale, Colour fill,
                                                  std::shared_ptr<const TextPicture> ahead = {});
    /// For a label about to be shown: the same, its painting begun, but kept only by the caller until it is drawn, so
    /// that one that is not wanted after all is dropped, and its painting too, unless a worker has begun.
    std::shared_ptr<const TextPicture> preparePicture(float scale, Colour fill);

private:
    Rect inkBox() const;
    std::string pictureKey(float scale, Colour fill) const;
    std::shared_ptr<const TextPicture> paint(float scale, Colour fill) const;

    std::string mKey; ///< everything that makes its pixels but the scale and the fill
    TextStyle mStyle;
    std::shared_ptr<PangoLayout> mLayout;
    Size mSize;
    Vec2 mTopLeft; ///< of the layout, in the block's points
};

} // namespace kestrune
