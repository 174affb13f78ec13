#include "game/state/csv_helper.h"

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "game/state/text.h"

namespace kestrune {
namespace {

constexpr int readAttempts = 3;

struct Field {
    std::string_view text;
    std::size_t end; ///< where the comma after it stands; the line's length or more for the last field
};

Field getFieldNoQuoted(std::string_view line, std::size_t start)
{
    const std::size_t end = std::min(line.find(',', start), line.size());
    return {line.substr(start, end - start), end};
}

/// A field that lacks its closing quote takes the line's last character for one.
Field getFieldWithQuoted(std::string_view line, std::size_t start)
{
    const std::size_t first = start + 1;
    if (first == line.size()) {
        logWarning("resoleve the line error: no pair quote, line:{}, field:, start index:{}", line, start);
        return {{}, first};
    }
    const std::size_t quote = std::min(line.find('"', first), line.size() - 1);
    return {line.substr(first, quote - first), quote + 1};
}

std::vector<std::string> fieldSplit(std::string_view line)
{
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::vector<std::string> fields;
    for (std::size_t start = 0; !line.empty() && start <= line.size();) {
        const bool quoted = line.substr(start).starts_with('"');
        const Field field = quoted ? getFieldWithQuoted(line, start) : getFieldNoQuoted(line, start);
        fields.emplace_back(field.text);
        start = field.end + 1;
    }
    return fields;
}

std::vector<std::string> rowSplit(std::string_view text)
{
    std::vector<std::string> lines = split(text, "\n");
    lines.pop_back();
    std::erase(lines, "");
    return lines;
}

} // namespace

bool GCCsvHelper::openAndResolveFile(const std::string& fileName)
{
    resolve({});
    if (!files::exists(fileName)) return false;
    for (int attempt = 0; attempt < readAttempts; ++attempt) {
        if (const auto text = files::read(fileName)) {
            resolve(*text);
            return true;
        }
    }
    return false;
}

void GCCsvHelper::resolve(std::string_view text)
{
    mRows.clear();
    mMaxColumns = 0;
    for (const std::string& line : rowSplit(text)) {
        mRows.push_back(fieldSplit(line));
        mMaxColumns = std::max(mMaxColumns, static_cast<int>(mRows.back().size()));
    }
}

const std::string& GCCsvHelper::getData(int row, int column) const
{
    static const std::string nothing;
    if (row < 0 || row >= rowCount() || column < 0 || column >= std::ssize(mRows[row])) return nothing;
    return mRows[row][column];
}

int GCCsvHelper::getInt(int row, int column, int fallback) const
{
    const std::string& cell = getData(row, column);
    return cell.empty() ? fallback : leadingInt(cell);
}

} // namespace kestrune
