/*
 * Cuts an ABC file into tunes at its X: lines and reads their headers, leaving the notes unparsed.
 * Lines go into the header of the newest tune until a K: line sets its bodyLine; after that they
 * only add to its text. Line numbers are those of the file, so that problems point to the right
 * place.
 */
#include "tools/bake/sound/abc_source.h"

#include "tools/bake/core/text.h"

#include <algorithm>
#include <array>

namespace kestrune::bake {
namespace {

constexpr std::array directives{"lead", "style", "list", "chart", "holds", "level"};

void readHeaderLine(AbcSource& tune, const std::string& text, int line, Problems& problems)
{
    if (text.starts_with("%%")) {
        // Without a space, find returns npos and the count still reaches the end: "%%holds" gives
        // "holds".
        const std::string name = text.substr(2, text.find(' ') - 2);
        if (std::ranges::count(directives, name) == 0) problems.add(tune.placeAt(line), "unknown directive %%" + name);
        tune.header[name] = {trimmed(text.substr(2 + name.size())), line};
    } else if (text.size() >= 2 && text[1] == ':') {
        // A repeated field replaces the earlier one, along with its line.
        tune.header[text.substr(0, 1)] = {trimmed(text.substr(2)), line};
        if (text[0] == 'K') tune.bodyLine = line + 1;
    }
}

} // namespace

std::string AbcSource::field(const std::string& name, const std::string& fallback) const
{
    const auto found = header.find(name);
    return found == header.end() ? fallback : found->second.text;
}

Place AbcSource::placeOf(const std::string& name) const
{
    const auto found = header.find(name);
    return found == header.end() ? start : placeAt(found->second.line);
}

std::vector<AbcSource> splitTunes(const std::string& file, const std::string& text, Problems& problems)
{
    std::vector<AbcSource> tunes;
    int line = 0;
    for (const std::string& lineText : split(text, '\n')) {
        ++line;
        if (lineText.starts_with("X:")) tunes.push_back({.start = {file, line}});
        // Text before the first X: belongs to no tune and is dropped.
        if (tunes.empty()) continue;
        tunes.back().text += lineText + '\n';
        if (tunes.back().bodyLine == 0) readHeaderLine(tunes.back(), lineText, line, problems);
    }
    if (tunes.empty()) problems.add({file}, "holds no tune: one begins with X:");
    for (const AbcSource& tune : tunes) {
        for (const std::string name : {"T", "M", "L", "Q", "K"})
            if (tune.field(name).empty()) problems.add(tune.start, "the header lacks " + name + ":");
    }
    return tunes;
}

} // namespace kestrune::bake
