#pragma once

#include "engine/graphics/image.h"
#include "engine/text/fonts.h"

namespace kestrune {

/// Paints a layout with its style's weight, slant, outline and shadow.
struct TextPainter {
    /// How far italic text leans, for each point of height.
    static constexpr float slant = 0.2f;
    /// How far bold glyphs grow on every side, for each point of font size.
    static constexpr float boldSpread = 0.018f;

    std::shared_ptr<PangoLayout> layout;
    TextStyle style;
    Colour fill;
    Size pixels;
    float scale = 1;
    Vec2 origin; ///< of the layout, in pixels from the image's top-left corner

    Image operator()() const;
};

} // namespace kestrune
