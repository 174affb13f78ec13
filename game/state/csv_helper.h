#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

/// A comma-separated table. Row 0 is, by convention, the header. A field in double quotes may hold commas, but neither
/// quotes nor line breaks. Empty lines vanish, and so does a last line that no line feed ends. What no real table
/// holds is refused, since a table may come from outside: a file of more than a megabyte is not read, a line of more
/// than 4 KB is passed over, and a field of more than 256 characters is cut.
class GCCsvHelper {
public:
    /// Replaces the table; false, leaving it empty, when the file cannot be read.
    bool openAndResolveFile(const std::string& fileName);
    /// Replaces the table with that of a text.
    void resolve(std::string_view text);

    int rowCount() const { return static_cast<int>(mRows.size()); }
    /// The number of fields in the widest row.
    int maxColumns() const { return mMaxColumns; }
    /// Empty outside the table. Valid until the table is replaced.
    const std::string& getData(int row, int column) const;
    /// The number that the cell begins with; `fallback` when the cell is empty.
    int getInt(int row, int column, int fallback = 0) const;

private:
    std::vector<std::vector<std::string>> mRows;
    int mMaxColumns = 0;
};

} // namespace kestrune
