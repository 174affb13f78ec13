/*
 * Turns the "key = text" files of each language folder into one XML table per language, and lists
 * what is still untranslated. Both entry points read the files through stringsOf, which merges a
 * folder into one map ordered by key, and both take English as the reference. Each entry keeps the
 * place it was read from, so that a later check can point at the line. Texts stay in their escaped
 * form until tableXml writes them.
 */
#include "tools/bake/tables/strings.h"

#include "tools/bake/core/files.h"
#include "tools/bake/core/text.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

namespace kestrune::bake {
namespace {

const std::string english = "english";

struct Entry {
    std::string text; ///< as written, escapes and all
    Place place;
};

using Strings = std::map<std::string, Entry>;

// A list that is unreadable or not an array gives no languages, and elements without a string
// "type" are passed over.
std::vector<std::string> languagesOf(const Settings& settings)
{
    rapidjson::Document list;
    list.Parse(readFile(settings.contentDir + "/data/language_support.json").value_or("").c_str());
    std::vector<std::string> languages;
    if (!list.IsArray()) return languages;
    for (const auto& language : list.GetArray()) {
        const auto* word = rapidjson::Pointer("/type").Get(language);
        if (word && word->IsString()) languages.push_back(word->GetString());
    }
    return languages;
}

bool addLine(Strings& strings, const std::string& line, const Place& place, Problems& problems)
{
    if (line.empty() || line.starts_with('#')) return true;
    const size_t equals = line.find('=');
    // Only the first equals sign separates, so "a = b = c" gives the key "a" and the text "b = c".
    if (equals == line.npos || equals == 0) return problems.add(place, "expected: key = text");
    const std::string text = trimmed(line.substr(equals + 1));
    // The first text of a key stays in the map. Repeating it with the same text is accepted; a
    // different text is reported with the place of the first, even when the two stand in different
    // files of the language.
    const auto& [key, first] = *strings.try_emplace(trimmed(line.substr(0, equals)), Entry{text, place}).first;
    return first.text == text || problems.add(place, key + " has another text at " + first.place.text());
}

Strings stringsOf(const Settings& settings, const std::string& language, Problems& problems)
{
    const std::string folder = settings.contentDir + "/strings/" + language + '/';
    Strings strings;
    for (const std::string& file : filesBelow(folder, ".txt")) {
        Place place{folder + file};
        for (const std::string& line : split(readFile(place.file).value_or(""), '\n')) {
            ++place.line;
            addLine(strings, trimmed(line), place, problems);
        }
    }
    return strings;
}

/// The letters of a text's %d, %s and %f, in order: the game fills them in by position.
std::string blanksOf(const std::string& text)
{
    // Literal percent signs go first, or the second half of a "%%" could be taken for the start of
    // a blank.
    const std::string plain = replaced(text, "%%", "");
    std::string blanks;
    for (size_t at = plain.find('%'); at != plain.npos; at = plain.find('%', at + 1)) {
        // Skips width, precision and the length letter l. "%02d of %.1f%%" gives "df", while the
        // percent sign in "100% done" is followed by a space and adds nothing.
        const size_t letter = plain.find_first_not_of("0123456789.l", at + 1);
        if (letter != plain.npos && std::string_view("dsf").find(plain[letter]) != plain.npos) blanks += plain[letter];
    }
    return blanks;
}

// Keys that the translation lacks are no problem here, because planStrings fills them in from the
// English table.
void checkTranslation(const Strings& translated, const Strings& original, Problems& problems)
{
    for (const auto& [key, entry] : translated) {
        const auto source = original.find(key);
        if (source == original.end())
            problems.add(entry.place, key + " has no English text");
        else if (blanksOf(entry.text) != blanksOf(source->second.text))
            problems.add(entry.place, key + " must keep the %d and %s of its English text, in their order");
    }
}

std::string tableXml(const Strings& strings)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<string>\n";
    for (const auto& [key, entry] : strings) {
        // The XML escaping has to come first, or it would escape the ampersand of "&#10;". The
        // line feed is written as a character reference because an XML parser turns a bare one in
        // an attribute into a space. Since addLine trims the text, "\s" is the way to keep a space
        // at either end.
        const std::string value = replaced(replaced(escapedXml(entry.text), "\\n", "&#10;"), "\\s", " ");
        xml += fmt::format("  <item key=\"{}\" value=\"{}\"/>\n", escapedXml(key), value);
    }
    return xml + "</string>\n";
}

} // namespace

void planStrings(Plan& plan)
{
    const std::string folder = plan.settings.contentDir + "/strings/";
    const auto languages = languagesOf(plan.settings);
    for (const std::string& file : filesBelow(folder, ".txt")) {
        // The first part of the relative path is the language. A file lying directly in strings/
        // has its own name there and is normally reported too.
        if (std::ranges::count(languages, split(file, '/').front()) == 0)
            plan.problems.add({folder + file}, "its folder is not a language of data/language_support.json");
    }
    const Strings original = stringsOf(plan.settings, english, plan.problems);
    for (const std::string& language : languages) {
        Strings strings = stringsOf(plan.settings, language, plan.problems);
        checkTranslation(strings, original, plan.problems);
        // Inserting into a map leaves existing keys alone, so English only fills the gaps.
        strings.insert(original.begin(), original.end());
        plan.addFile({folder + language}, "assets/language/" + language + "/strMap.xml", tableXml(strings));
    }
}

std::string stringGaps(const Settings& settings, const std::string& language, Problems& problems)
{
    const Strings original = stringsOf(settings, english, problems);
    std::string summary;
    for (const std::string& each : languagesOf(settings)) {
        const Strings translated = stringsOf(settings, each, problems);
        std::string lines;
        for (const auto& [key, entry] : original) {
            if (!translated.contains(key)) lines += key + " = " + entry.text + '\n';
        }
        // Returns from inside the loop, before the summary is touched. A complete language gives
        // an empty string, as an unknown one does; only the problem added below tells them apart.
        if (each == language) return lines;
        // An entry is read from a single line, so its text holds no real line feed and counting
        // line feeds counts the missing keys.
        summary += fmt::format("{} lacks {} of {}\n", each, std::ranges::count(lines, '\n'), original.size());
    }
    if (language == "all") return summary;
    problems.add({settings.contentDir + "/data/language_support.json"}, "no language is named " + language);
    return {};
}

} // namespace kestrune::bake
