/*
 * Plans the output of the data and server folders as unchanged copies, then hands over to
 * planStrings. CSV and JSON files are checked on the way; one that fails is reported and left out
 * of the plan, while the remaining files are still handled. Files of other kinds are copied as
 * they are.
 */
#include "tools/bake/tables/tables.h"

#include "tools/bake/core/files.h"
#include "tools/bake/core/text.h"
#include "tools/bake/tables/strings.h"

#include <algorithm>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace kestrune::bake {
namespace {

// Commas inside quotes do not separate: a,"b,c",d has 3 cells. A doubled quote flips the state
// twice and so changes nothing.
int cellsIn(const std::string& row)
{
    int cells = 1;
    bool isQuoted = false;
    for (const char letter : row) {
        if (letter == '"') isQuoted = !isQuoted;
        if (letter == ',' && !isQuoted) ++cells;
    }
    return cells;
}

// Stops at the first problem. An empty file fails the header check, as does a first cell that is a
// number, which suggests a row of data.
bool checkCsv(const std::string& path, const std::string& text, Problems& problems)
{
    const auto rows = split(text, '\n');
    const int lineCount = static_cast<int>(rows.size());
    if (rows.front().empty() || numberFrom(split(rows.front(), ',').front()))
        return problems.add({path, 1}, "a table starts with a header, which the game skips");
    if (!rows.back().empty())
        return problems.add({path, lineCount}, "the last line needs a line feed, or the game drops it");
    for (int line = 2; line < lineCount; ++line) {
        if (cellsIn(rows[line - 1]) != cellsIn(rows.front()))
            return problems.add({path, line}, "this row and the header differ in their number of cells");
    }
    return true;
}

bool checkJson(const std::string& path, const std::string& text, Problems& problems)
{
    rapidjson::Document document;
    if (!document.Parse(text.c_str()).HasParseError()) return true;
    // The parser reports an offset in characters; the line feeds before it, plus one, give the
    // line.
    const auto line = 1 + std::count(text.begin(), text.begin() + document.GetErrorOffset(), '\n');
    return problems.add({path, static_cast<int>(line)}, rapidjson::GetParseError_En(document.GetParseError()));
}

void planCopies(Plan& plan, const std::string& sourceFolder, const std::string& outputFolder)
{
    const std::string folder = plan.settings.contentDir + '/' + sourceFolder;
    for (const std::string& file : filesBelow(folder)) {
        const std::string path = folder + file;
        const auto text = readFile(path);
        if (!text) plan.problems.add({path}, "cannot be read");
        // The order matters: the text is dereferenced only once it is known to have been read.
        if (!text || (file.ends_with(".csv") && !checkCsv(path, *text, plan.problems))) continue;
        if (file.ends_with(".json") && !checkJson(path, *text, plan.problems)) continue;
        plan.addFile({path}, outputFolder + file, *text);
    }
}

} // namespace

void planTables(Plan& plan)
{
    planCopies(plan, "data/", "assets/data/");
    planCopies(plan, "server/", "server/");
    planStrings(plan);
}

} // namespace kestrune::bake
