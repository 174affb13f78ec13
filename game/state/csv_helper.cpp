#include "game/state/csv_helper.h"

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/text/utf8.h"
#include "game/state/text.h"

namespace kestrune {
namespace {

constexpr int readAttempts = 3;
/// Bytes. The largest table, the song list, holds 6 KB, and a catalogue of 500 songs with long titles would hold about
/// 200 KB. A larger file is not read: what comes from outside must not fill the memory.
constexpr std::uint64_t largestTable = 1 << 20;
/// Bytes. The longest line of a table holds 360; a longer one is no row and is passed over.
constexpr std::size_t longestLine = 4096;
/// Characters. The longest field holds 30, and a title 21; a longer one is cut.
constexpr std::size_t longestField = 256;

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
        fields.push_back(utf8::shortened(field.text, longestField, ""));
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
    if (const std::uint64_t size = files::size(fileName); size > largestTable) {
        logWarning("the table {} is not read: it holds {} bytes, more than any real one", fileName, size);
        return false;
    }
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
    if (text.size() > largestTable) {
        logWarning("a table of {} bytes is not read: no real one holds so many", text.size());
        return;
    }
    int passedOver = 0;
    for (const std::string& line : rowSplit(text)) {
        if (line.size() > longestLine) {
            ++passedOver;
            continue;
        }
        mRows.push_back(fieldSplit(line));
        mMaxColumns = std::max(mMaxColumns, static_cast<int>(mRows.back().size()));
    }
    if (passedOver > 0)
        logWarning("{} lines of a table are longer than any row can be, and were passed over", passedOver);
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
