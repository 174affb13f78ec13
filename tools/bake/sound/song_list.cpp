/*
 * Reads order.txt into entries and writes the game's song list and genre list as CSV. Each entry
 * becomes one row, filled by column name: a song's from its listing, tune and tiles, any other
 * from the entry itself. The order of the entries is the order of the rows.
 */
#include "tools/bake/sound/song_list.h"

#include "tools/bake/core/text.h"

#include <algorithm>
#include <fmt/format.h>

namespace kestrune::bake {
namespace {

/// The game finds the columns by position.
constexpr std::array columns{
    "index",           "id",           "file",     "title",         "artist",   "unlockValue", "tiles",
    "fullScore",       "bpm",          "icon",     "songType",      "itemType", "badge",       "lock",
    "price",           "sceneTitle",   "download", "group",         "backdrop", "difficulty",  "hearts",
    "previewDownload", "feverSeconds", "tries",    "unlockVariant", "public",   "removed",     "newChart",
    "hotRank",         "genres",       "tag"};

// The first word of a line in order.txt that makes it a row other than songs. A song's file cannot
// be listed first on a line under one of these names.
const std::map<std::string, ListEntry::Kind> specialRows{{"scene", ListEntry::Kind::Scene},
                                                         {"stars", ListEntry::Kind::Stars},
                                                         {"device", ListEntry::Kind::DeviceMusic},
                                                         {"cards", ListEntry::Kind::Cards}};

// One line of the list. Cells that are not set stay empty but keep their commas, so the later
// columns do not shift.
class Row {
public:
    template <class Value>
    void set(std::string_view column, const Value& value)
    {
        // For an unknown column, find gives the end and at() throws, so a misspelt name cannot go
        // unnoticed.
        std::string& cell = mCells.at(std::ranges::find(columns, column) - columns.begin());
        // Enums and flags are written as numbers, so the values of the enums are part of the
        // file's format.
        if constexpr (std::is_enum_v<Value> || std::is_same_v<Value, bool>)
            cell = std::to_string(static_cast<int>(value));
        else
            cell = fmt::format("{}", value);
        // A comma or quote would break the row, so such a cell is quoted and its own quotes
        // doubled: Say "hi" becomes "Say ""hi""".
        if (cell.find_first_of(",\"") != cell.npos) cell = '"' + replaced(cell, "\"", "\"\"") + '"';
    }

    std::string text() const { return fmt::format("{}\n", fmt::join(mCells, ",")); }

private:
    std::array<std::string, columns.size()> mCells;
};

/// The title with its accented Latin letters plain, since the game searches file names by ASCII alone: "Für Elise"
/// becomes "Fur Elise". Letters without a plain form stay as they are.
std::string plainLetters(std::string_view title)
{
    static const std::pair<std::string_view, char> folds[] = {
        {"à", 'a'}, {"á", 'a'}, {"â", 'a'}, {"ä", 'a'}, {"å", 'a'}, {"ç", 'c'}, {"č", 'c'}, {"è", 'e'},
        {"é", 'e'}, {"ê", 'e'}, {"ë", 'e'}, {"ě", 'e'}, {"í", 'i'}, {"î", 'i'}, {"ï", 'i'}, {"ñ", 'n'},
        {"ó", 'o'}, {"ô", 'o'}, {"ö", 'o'}, {"ř", 'r'}, {"š", 's'}, {"ú", 'u'}, {"ù", 'u'}, {"û", 'u'},
        {"ü", 'u'}, {"ý", 'y'}, {"ž", 'z'}, {"Ä", 'A'}, {"É", 'E'}, {"Ö", 'O'}, {"Ü", 'U'}};
    std::string plain;
    for (std::size_t at = 0; at < title.size();) {
        const auto fold =
            std::ranges::find_if(folds, [&](const auto& pair) { return title.substr(at).starts_with(pair.first); });
        if (fold != std::end(folds)) {
            plain += fold->second;
            // An accented letter takes more than one byte in UTF-8, and all of them are passed
            // over. Other bytes are copied one at a time, which leaves letters outside the table
            // whole.
            at += fold->first.size();
        } else {
            plain += title[at++];
        }
    }
    return plain;
}

void describeOffer(Row& row, const Listing& listing)
{
    row.set("id", listing.id);
    row.set("icon", listing.id);
    row.set("title", listing.title);
    row.set("artist", listing.composer);
    row.set("badge", listing.badge);
    row.set("lock", listing.lock);
    row.set("price", listing.price);
    row.set("tries", listing.tries);
    row.set("download", listing.isDownload);
    row.set("previewDownload", listing.isDownload);
    row.set("difficulty", listing.difficulty);
    row.set("genres", fmt::to_string(fmt::join(listing.genres, "+")));
    row.set("tag", listing.tag);
    // Both columns stay empty when they do not apply; a new format song gives its difficulty here
    // as well.
    if (listing.format == ChartFormat::New) row.set("newChart", listing.difficulty);
    if (listing.hotRank > 0) row.set("hotRank", listing.hotRank);
}

void describePlay(Row& row, const Song& song)
{
    constexpr double feverShare = 0.6;
    row.set("tiles", song.tiles.size());
    row.set("fullScore", song.fullScore());
    row.set("bpm", song.tune.bpm());
    // Needs at least one tile. If the last one starts at 99 s, 99 * 0.6 = 59.4 is cut to 59.
    row.set("feverSeconds", static_cast<int>(song.tune.secondsAt(song.tiles.back().start) * feverShare));
}

} // namespace

// Reads one line at a time, where '#' starts a comment. A line holds either song names, each of
// which becomes an entry, or a special word with an id and a title. Faulty lines are reported and
// left out, and reading goes on.
std::vector<ListEntry> readOrder(const std::string& file, const std::string& text, Problems& problems)
{
    std::vector<ListEntry> entries;
    Place place{file};
    int scenes = 0;
    int group = 0;
    for (const std::string& line : split(text, '\n')) {
        ++place.line;
        const auto words = wordsOf(line.substr(0, line.find('#')));
        if (words.empty()) continue;
        const auto special = specialRows.find(words[0]);
        const double id = words.size() > 1 ? numberFrom(words[1]).value_or(0) : 0;
        if (words[0] == "ungrouped") {
            // The count of scenes goes on, so the next scene gets a new group number rather than
            // one already used.
            group = 0;
        } else if (special == specialRows.end()) {
            for (const std::string& name : words)
                entries.push_back({.group = group, .name = name, .place = place});
        } else if (id >= 1 && id < 1e9) {
            // An id from 1 to below 1e9 fits an int and proves that there is a second word, so
            // begin() + 2 is valid. As the first scene, "scene 5 Night Songs" opens group 1 with
            // id 5 and the title "Night Songs". The scene's own row belongs to its group.
            if (special->second == ListEntry::Kind::Scene) group = ++scenes;
            const std::string title = fmt::format("{}", fmt::join(words.begin() + 2, words.end(), " "));
            entries.push_back({special->second, group, static_cast<int>(id), title, place});
        } else {
            problems.add(place, words[0] + " needs an id");
        }
    }
    return entries;
}

// Every song among the entries must be in the map, or at() throws.
std::string songListCsv(const std::vector<ListEntry>& entries, const std::map<std::string, Song>& songs)
{
    std::string text = fmt::format("{}\n", fmt::join(columns, ","));
    int index = 0;
    for (const ListEntry& entry : entries) {
        Row row;
        row.set("index", ++index);
        row.set("itemType", entry.kind);
        row.set("group", entry.group);
        // Entries outside any scene have group 0 and take the first backdrop.
        row.set("backdrop", std::max(entry.group, 1));
        if (entry.kind == ListEntry::Kind::Song) {
            row.set("file", plainLetters(songs.at(entry.name).listing.title)); // shown by search, and searched
            describeOffer(row, songs.at(entry.name).listing);
            describePlay(row, songs.at(entry.name));
        } else {
            row.set("id", entry.id);
            row.set("sceneTitle", entry.name);
            // A scene's icon is its group number, not its id.
            if (entry.kind == ListEntry::Kind::Scene) row.set("icon", entry.group);
        }
        text += row.text();
    }
    return text;
}

std::string genreListCsv()
{
    std::string text = "index,id,name,picture\n";
    for (size_t index = 0; index < genreNames.size(); ++index)
        text += fmt::format("{0},{0},genre_{1},genre/{1}.png\n", index + 1, genreNames[index]);
    return text;
}

} // namespace kestrune::bake
