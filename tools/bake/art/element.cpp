/*
 * Turns an XML file into a tree of Element values that owns its strings, so nothing refers to the
 * parsed document once readElements returns. Each element carries the file and line it came from,
 * which lets later steps report problems against the source. The remaining functions look up
 * attributes, propose names for a misspelt one and write numbers as text.
 */
#include "tools/bake/art/element.h"

#include "tools/bake/core/text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numeric>
#include <tinyxml2.h>

namespace kestrune::bake {
namespace {

Element converted(const tinyxml2::XMLElement& xml, const std::string& path)
{
    // GetText gives null for an element that does not begin with text, and a std::string must not
    // be built from null.
    Element element{.tag = xml.Name(), .text = xml.GetText() ? xml.GetText() : "", .place = {path, xml.GetLineNum()}};
    for (const auto* attribute = xml.FirstAttribute(); attribute; attribute = attribute->Next())
        element.attributes[attribute->Name()] = attribute->Value();
    for (const auto* child = xml.FirstChildElement(); child; child = child->NextSiblingElement())
        element.children.push_back(converted(*child, path));
    return element;
}

// Counts the single-letter insertions, removals and swaps between two words while keeping one row
// of the usual table. Before a cell is overwritten it still holds the previous row's value, which
// `diagonal` saves for the next column. "cat" to "cart" gives 1.
size_t editDistance(const std::string& from, const std::string& to)
{
    std::vector<size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : from) {
        size_t diagonal = row[0]++;
        for (size_t column = 1; column < row.size(); ++column) {
            const size_t swapped = diagonal + (letter != to[column - 1]);
            diagonal = row[column];
            row[column] = std::min({swapped, row[column] + 1, row[column - 1] + 1});
        }
    }
    return row.back();
}

} // namespace

std::string Element::get(const std::string& name, const std::string& fallback) const
{
    const auto found = attributes.find(name);
    return found == attributes.end() ? fallback : found->second;
}

// An attribute that is present but does not read as a number also gives the fallback, without a
// problem.
double Element::number(const std::string& name, double fallback) const
{
    return numberFrom(get(name)).value_or(fallback);
}

bool Element::takesOnly(const std::string& known, Problems& problems) const
{
    const auto names = wordsOf(known);
    for (const auto& [name, value] : attributes) {
        // Stops at the first unknown attribute, so one element adds at most one problem here.
        if (std::ranges::count(names, name) == 0)
            return problems.add(place, fmt::format("<{}> has no {}; it takes {}", tag, name, fmt::join(names, " ")));
    }
    return true;
}

Element readElements(const std::string& path, Problems& problems)
{
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) == tinyxml2::XML_SUCCESS && document.RootElement())
        return converted(*document.RootElement(), path);
    problems.add({path, document.ErrorLineNum()}, fmt::format("not readable as XML ({})", document.ErrorName()));
    return {};
}

std::string suggestions(const std::string& wrong, const std::vector<std::string>& names)
{
    constexpr size_t mostShown = 8;
    const auto words = split(wrong, '-');
    std::vector<std::pair<size_t, std::string>> close;
    for (const std::string& name : names) {
        const size_t distance = editDistance(wrong, name);
        // Words of one or two letters are ignored, as they would match too many names. "red-star"
        // finds "star-big" through "star", however far apart the two are.
        const bool sharesWord = std::ranges::any_of(
            words, [&](const std::string& word) { return word.size() > 2 && name.find(word) != name.npos; });
        if (sharesWord || distance <= 2) close.emplace_back(distance, name);
    }
    // Sorts by distance and then by name, so the nearest names survive the cut to `mostShown`.
    std::ranges::sort(close);
    std::string list;
    for (size_t index = 0; index < std::min(close.size(), mostShown); ++index)
        list += (index ? ", " : "") + close[index].second;
    return list.empty() ? list : "; did you mean " + list + "?";
}

std::string numberText(double number)
{
    return fmt::format("{}", std::round(number * 1000) / 1000 + 0.0); // adding 0 turns -0 into 0
}

} // namespace kestrune::bake
