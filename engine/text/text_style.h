#pragma once

#include "engine/core/geometry.h"

#include <string>

namespace kestrune {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct TextOutline {
    Colour colour = colours::black;
    float width = 0; ///< none at 0
};

struct TextShadow {
    Colour colour = colours::black;
    Vec2 offset; ///< none at (0, 0) without blur
    float blur = 0;
    int opacity = 255;

    bool isShown() const { return offset != Vec2{} || blur > 0; }
};

struct TextStyle {
    std::string font; ///< a font file; empty for the system font
    float size = 24;  ///< points to the em
    /// The box that the text is aligned in. Lines wrap at its width; a side of 0 fits the text.
    Size dimensions;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool bold = false;
    bool italic = false;
    TextOutline outline;
    TextShadow shadow;
    /// The text's own language, such as the name of a language written in itself; empty for the current one.
    std::string language;
};

/// Names the font file that text without a font of its own is set in. Whatever a font lacks comes from the faces in
/// fonts/scripts/ and then from the machine's Noto and WenQuanYi fonts.
void setSystemFont(std::string file);
/// The language of the text from now on, as a tag such as "en", "ja" or "zh-tw": it picks the forms of Han letters.
void setTextLanguage(std::string language);
const std::string& currentTextLanguage();
/// The style's own language, or the current one.
const std::string& languageOf(const TextStyle& style);

} // namespace kestrune
