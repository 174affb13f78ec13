#pragma once

#include "tools/bake/core/job.h"

namespace kestrune::bake {

/// Everything that the sheets of content/art describe, and the font files.
void planArt(Plan& plan);

/// A PNG of all the pictures of one sheet ("common" for content/art/common.svg), each over its name and size.
std::string contactPicture(const Settings& settings, const std::string& sheet, Problems& problems);

} // namespace kestrune::bake
