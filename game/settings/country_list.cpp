/*
 * Turns the rows of the country table into an ordered list of names with a header before each
 * group; the map both sorts the lines and drops repeats.
 */
#include "game/settings/country_list.h"

#include "game/state/csv_helper.h"

namespace kestrune {

CountryList countryList(const std::vector<CountryRow>& rows)
{
    CountryList list;
    std::string code;
    std::string name;
    for (const CountryRow& row : rows) {
        if (!row.code.empty()) code = row.code;
        if (!row.name.empty()) name = row.name;
        if (name.empty()) continue;
        const std::string header = name.substr(0, 1);
        list.codes.try_emplace(header, header);
        list.codes.try_emplace(name, code);
    }
    // A key that begins another sorts before it, so header "A" comes directly ahead of "Albania"
    // without a separate sort.
    for (const auto& [lineName, lineCode] : list.codes)
        list.lines.push_back(lineName);
    return list;
}

std::vector<CountryRow> countryRows()
{
    enum Column { Index, Code, Name };
    GCCsvHelper table;
    if (!table.openAndResolveFile("data/country.csv")) return {};
    std::vector<CountryRow> rows;
    for (int row = 1; row < table.rowCount(); ++row)
        rows.push_back({table.getData(row, Code), table.getData(row, Name)});
    return rows;
}

} // namespace kestrune
