#pragma once

#include "tools/bake/art/element.h"

namespace kestrune::bake {

/// Reads a sheet, with the kit of content/art/kit in scope, and works out its templates, repeats, formulas, colours
/// and boxes. What is left are its products (<picture>, <armature>...), holding plain SVG, <box> and <import>.
class Expander {
public:
    Expander(std::string contentDir, Problems& problems);

    /// The sheets' names: their paths below content/art without the suffix.
    std::vector<std::string> sheets() const;
    std::vector<Element> expand(const std::string& sheet) const;

    /// What a sheet can refer to by name.
    struct Definitions {
        std::map<std::string, Element> templates;
        std::map<std::string, Attributes> palettes;
        Attributes colours;
    };

private:
    std::string mContentDir;
    Problems& mProblems;
    Definitions mKit;
};

} // namespace kestrune::bake
