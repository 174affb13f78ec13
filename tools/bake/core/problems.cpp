/*
 * Collects problems as finished lines of text, in the order in which they first came.
 */
#include "tools/bake/core/problems.h"

#include <algorithm>

namespace kestrune::bake {

bool Problems::add(const Place& place, const std::string& reason)
{
    addLine(place.text() + ": error: " + reason);
    return false;
}

void Problems::add(const Problems& others)
{
    // Merged lines pass the same check for duplicates, so a problem that two jobs report is listed
    // once.
    for (const std::string& line : others.mLines)
        addLine(line);
}

void Problems::addLine(const std::string& line)
{
    if (std::ranges::find(mLines, line) == mLines.end()) mLines.push_back(line);
}

} // namespace kestrune::bake
