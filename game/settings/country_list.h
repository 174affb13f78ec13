#pragma once

#include <map>
#include <string>
#include <vector>

namespace kestrune {

/// The countries that a player may choose, by name, with a header line for each first byte of a name. A header's
/// code is its own name. Keys compare byte by byte, so lower-case and non-ASCII names come after the capitals.
struct CountryList {
    std::map<std::string, std::string> codes; ///< name -> code
    std::vector<std::string> lines;           ///< the names, in order

    static bool isHeader(const std::string& name, const std::string& code) { return name == code; }
};

/// One data row of the table: its code and name, either of which may be empty.
struct CountryRow {
    std::string code;
    std::string name;
};

/// An empty cell repeats the row above. A row with no name yet is skipped; of two rows of one name, the first counts.
CountryList countryList(const std::vector<CountryRow>& rows);
/// The rows of "data/country.csv"; none when it cannot be read.
std::vector<CountryRow> countryRows();

} // namespace kestrune
