/*
 * Works out the rounds of a loop and tests conditions. roundsOf turns each attribute into a list,
 * or a table into one list for each column, and then deals the lists out so that each round gets
 * one entry of every list. holds looks its value up in lists written the same way.
 */
#include "tools/bake/art/repeat.h"

#include "tools/bake/core/files.h"
#include "tools/bake/core/text.h"

#include <algorithm>

namespace kestrune::bake {
namespace {

using Lists = std::map<std::string, std::vector<std::string>>;

std::vector<std::string> listOf(const std::string& text)
{
    constexpr size_t longestList = 10000;
    std::vector<std::string> entries;
    for (const std::string& piece : split(text, ',')) {
        const std::string entry = trimmed(piece);
        const size_t dots = entry.find("..");
        const auto first = numberFrom(entry.substr(0, dots));
        const auto last = dots == entry.npos ? std::nullopt : numberFrom(entry.substr(dots + 2));
        // Only two numbers around the dots make a range: 1..3 gives 1, 2 and 3, while a..b and a
        // lone 5 stay as written. A falling range such as 1..0 adds nothing.
        if (!first || !last) {
            entries.push_back(entry);
            continue;
        }
        // The limit applies to the list as a whole, not to each range in it.
        for (double number = *first; number <= *last && entries.size() < longestList; ++number)
            entries.push_back(numberText(number));
    }
    return entries;
}

void addColumns(Lists& lists, const std::string& table)
{
    const auto rows = split(trimmed(table), '\n');
    const auto header = split(rows.front(), ',');
    for (size_t row = 1; row < rows.size(); ++row) {
        // Each comma splits, as there is no quoting. Short rows are filled up with empty cells,
        // and surplus cells are dropped.
        auto cells = split(rows[row], ',');
        cells.resize(header.size());
        for (size_t column = 0; column < header.size(); ++column)
            lists[header[column]].push_back(cells[column]);
    }
}

} // namespace

std::vector<Attributes> roundsOf(const Element& loop, const std::string& contentDir, Problems& problems)
{
    Lists lists;
    for (const auto& [name, value] : loop.attributes) {
        if (name != "table")
            lists[name] = listOf(value);
        else if (const auto table = readFile(contentDir + "/data/" + value))
            addColumns(lists, *table);
        else
            problems.add(loop.place, "there is no table data/" + value);
    }
    size_t count = 0;
    for (const auto& [name, list] : lists)
        count = std::max(count, list.size());

    std::vector<Attributes> rounds(count);
    for (const auto& [name, list] : lists) {
        // An empty list, as from 1..0, means no rounds and is not a problem.
        if (list.empty()) return {};
        if (list.size() != count && list.size() != 1) {
            problems.add(loop.place,
                         name + " has " + std::to_string(list.size()) + " entries, not " + std::to_string(count));
            return {};
        }
        // A single entry serves every round, since round % 1 is 0: three names and one colour give
        // three rounds with that colour.
        for (size_t round = 0; round < count; ++round)
            rounds[round][name] = list[round % list.size()];
    }
    return rounds;
}

bool holds(const Element& condition, Problems& problems)
{
    condition.takesOnly("value is not", problems);
    const std::string value = condition.get("value");
    // Entries are compared as text, and is wins when not is given too.
    if (condition.has("is")) return std::ranges::count(listOf(condition.get("is")), value) > 0;
    // With neither attribute, the value holds unless it is empty, 0 or none.
    return std::ranges::count(listOf(condition.get("not", ", 0, none")), value) == 0;
}

} // namespace kestrune::bake
