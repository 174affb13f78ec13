#pragma once

#include "tools/bake/art/element.h"

namespace kestrune::bake {

/// The variables of each round of a <for>. Its lists ("a, b", "1..5") run side by side, and one of a single entry holds
/// for every round. `table` names a table of content/data, whose columns become such lists.
std::vector<Attributes> roundsOf(const Element& loop, const std::string& contentDir, Problems& problems);

/// Whether the children of an <if> are wanted.
bool holds(const Element& condition, Problems& problems);

} // namespace kestrune::bake
