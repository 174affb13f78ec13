#pragma once

#include "tools/bake/art/element.h"

namespace kestrune::bake {

struct Extent {
    double width = 0;
    double height = 0;
};

/// The attributes that every element of the kit takes.
inline const std::string boxAttributes = "size inset x y dx dy rotate flip opacity clip halo shadow blur grey tint";

/// The element's `size`: "WxH" or one number for both, in pixels or as a percentage of `parent`.
Extent sizeOf(const Element& element, Extent parent, Problems& problems);

/// A <box> with the element's effects, and with its `left`, `top`, `width` and `height` inside `parent`.
Element boxFor(const Element& element, Extent parent, Problems& problems);

} // namespace kestrune::bake
