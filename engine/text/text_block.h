#pragma once

#include "engine/graphics/sprite_frame.h"
#include "engine/text/fonts.h"

namespace kestrune {

/// A block of text drawn at one scale.
struct TextPicture {
    SpriteFrame frame;
    Rect box;        ///< where it goes, in the block's points; outlines and shadows reach beyond the block
    float scale = 1; ///< pixels for each point
    Colour fill;
};

/// A text laid out in a style. Labels that look alike share one block, and so one picture.
class TextBlock {
public:
    /// Blocks that were lately in use are kept, so a reused list row or a rebuilt screen lays out nothing.
    static std::shared_ptr<TextBlock> get(const std::string& text, const TextStyle& style);

    TextBlock(const std::string& text, TextStyle style);

    Size getSize() const { return mSize; }
    /// Without an outline or a shadow, white text can be tinted to any colour as it is drawn.
    bool canBeTinted() const { return mStyle.outline.width <= 0 && !mStyle.shadow.isShown(); }
    /// Its pixels are painted only when a device first shows it.
    std::shared_ptr<const TextPicture> getPicture(float scale, Colour fill);

private:
    Rect inkBox() const;

    TextStyle mStyle;
    std::shared_ptr<PangoLayout> mLayout;
    Size mSize;
    Vec2 mTopLeft; ///< of the layout, in the block's points
    std::shared_ptr<const TextPicture> mLatestPicture;
};

} // namespace kestrune
