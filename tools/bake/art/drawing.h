#pragma once

#include "tools/bake/art/element.h"

namespace kestrune::bake {

/// One picture as SVG, but for its objects, glyphs, flags and lettering. Those are slow to fetch, and are not needed to
/// tell whether the picture has changed.
struct Drawing {
    int width = 0;
    int height = 0;
    std::string svg;
    /// `svg` refers to each as the symbol "import" + its index.
    std::vector<Element> imports;
    Place place;

    std::string digest() const;
};

/// From an expanded <picture>, <layer> or <cell>.
Drawing drawingOf(const Element& canvas);

} // namespace kestrune::bake
