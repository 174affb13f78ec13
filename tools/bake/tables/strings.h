#pragma once

#include "tools/bake/core/job.h"

namespace kestrune::bake {

/// One string table for each language of data/language_support.json. A key that a language lacks gets the English text.
void planStrings(Plan& plan);

/// The keys that `language` lacks, as the lines to translate: "key = English text". For "all", how many each lacks.
std::string stringGaps(const Settings& settings, const std::string& language, Problems& problems);

} // namespace kestrune::bake
