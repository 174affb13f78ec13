#pragma once

#include "tools/bake/core/problems.h"

#include <map>

namespace kestrune::bake {

/// The text of one tune, and what its header says. Cheap to make.
struct AbcSource {
    struct Field {
        std::string text;
        int line = 0;
    };

    Place start; ///< of the X: line
    std::string text;
    std::map<std::string, Field> header; ///< by name: "T" for a field, "lead" for a %% directive
    int bodyLine = 0;                    ///< the line after K:

    std::string field(const std::string& name, const std::string& fallback = {}) const;
    /// The field's line, or the tune's first.
    Place placeOf(const std::string& name) const;
    Place placeAt(int line) const { return {start.file, line}; }
};

/// The tunes in the text of an ABC file.
std::vector<AbcSource> splitTunes(const std::string& file, const std::string& text, Problems& problems);

} // namespace kestrune::bake
