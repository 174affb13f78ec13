#pragma once

#include "engine/graphics/image.h"
#include "engine/text/fonts.h"

typedef struct cairo_path cairo_path_t;

namespace kestrune {

/// The outlines of a text's glyphs where they go in its picture, which any thread can fill: they need no font.
struct TracedText {
    std::shared_ptr<cairo_path_t> glyphs;
    std::shared_ptr<cairo_path_t> shadow; ///< the glyphs moved by the shadow's offset; null without a shadow
    TextStyle style;
    Colour fill;
    Size pixels;
    float scale = 1;

    Image operator()() const;
};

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

    /// On the thread that laid it out: its fonts are that thread's.
    TracedText trace() const;
    Image operator()() const { return trace()(); }
};

} // namespace kestrune
