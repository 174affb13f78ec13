#pragma once

#include "tools/bake/core/problems.h"

#include <map>
#include <string>
#include <vector>

namespace kestrune::bake {

using Attributes = std::map<std::string, std::string>;

/// An element of an art sheet.
struct Element {
    std::string tag;
    Attributes attributes;
    std::string text;
    std::vector<Element> children;
    Place place;

    bool has(const std::string& name) const { return attributes.contains(name); }
    std::string get(const std::string& name, const std::string& fallback = {}) const;
    double number(const std::string& name, double fallback = 0) const;

    /// Adds a problem unless every attribute is among the space-separated `known`.
    bool takesOnly(const std::string& known, Problems& problems) const;
};

/// The root of an XML file; an empty one, and a problem, if the file is broken.
Element readElements(const std::string& path, Problems& problems);

/// "; did you mean a, b?" with the names most like `wrong`, or nothing when none is close.
std::string suggestions(const std::string& wrong, const std::vector<std::string>& names);

template <class Map>
std::vector<std::string> namesIn(const Map& map)
{
    std::vector<std::string> names;
    for (const auto& entry : map)
        names.push_back(entry.first);
    return names;
}

/// At most three decimals, and no more than it needs.
std::string numberText(double number);

} // namespace kestrune::bake
