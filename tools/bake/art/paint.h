#pragma once

#include "tools/bake/art/element.h"

#include <array>

namespace kestrune::bake {

/// Red, green, blue and alpha, from 0 to 255.
using Rgba = std::array<int, 4>;

/// One colour, or an even gradient through several. Without colours it paints nothing.
struct Paint {
    std::string direction; ///< empty for top to bottom, else "right", "diagonal" or "radial"
    std::vector<Rgba> colours;

    /// Spelt out, so that it can be read again without a palette.
    std::string text() const;
};

std::string hexOf(const Rgba& colour);

/// Reads "#5CF0FF #2C8CFF", "card" or "right gold, 0% gold"; docs/content.md has the grammar.
Paint readPaint(const std::string& text, const Attributes& palette, const Place& place, Problems& problems);

} // namespace kestrune::bake
