#pragma once

#include "tools/bake/core/job.h"

namespace kestrune::bake {

/// Checks and copies content/data and content/server, and merges content/strings into a table for each language.
void planTables(Plan& plan);

} // namespace kestrune::bake
