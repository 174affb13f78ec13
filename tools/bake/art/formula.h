#pragma once

#include "tools/bake/art/element.h"

namespace kestrune::bake {

/// Replaces each `{name}` in `text` by that variable, and each `{formula}` by its number.
std::string filledIn(const std::string& text, const Attributes& variables, const Place& place, Problems& problems);

} // namespace kestrune::bake
