/*
 * Turns the header fields of a song into a Listing and names the output paths of its music,
 * preview and chart. readListing takes the id and texts, then the chart format, then hands each
 * word of the list field to readWord, which sorts it into flags, counts, genres and plain text. A
 * reader returns false for a word it refuses; readListing reports that and goes on, so one run
 * gathers several problems. The Listing is returned even then, and the problems tell whether it is
 * sound.
 */
#include "tools/bake/sound/listing.h"

#include "tools/bake/core/text.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace kestrune::bake {
namespace {

/// With the music of a higher id, the game also fetches a new-format chart, and gives up if there is none.
constexpr int lastIdFetchedAlone = 1303;
/// The id is also the icon's number, and the game takes a higher one for 0.
constexpr int highestId = 22000;
/// The game treats songs of these ids apart: a pass level names 5 for diamonds, and a seasonal event has the others.
constexpr std::array reservedIds{5, 1221, 1222, 1223};

/// 0 if the text is not a whole number from 1 to `highest`.
int countFrom(const std::string& text, int highest = 1'000'000)
{
    // The range is checked before the cast, so that a huge number is never cast to int. A fraction
    // such as 2.5 differs from its cast, 2, and gives 0.
    const double number = numberFrom(text).value_or(0);
    return number >= 1 && number <= highest && number == static_cast<int>(number) ? static_cast<int>(number) : 0;
}

bool readGenres(Listing& song, const std::string& names)
{
    for (const std::string& name : split(names, '+')) {
        // The name is a std::string, so this compares the text and not the pointers in the table.
        // "folk+dance" gives the ids 2 and 4.
        const auto genre = std::ranges::find(genreNames, name);
        if (genre == genreNames.end()) return false;
        song.genres.push_back(static_cast<int>(genre - genreNames.begin()) + 1);
    }
    return true;
}

bool readFlag(Listing& song, const std::string& name)
{
    if (name == "download")
        song.isDownload = true;
    else if (name == "new")
        song.badge = Listing::Badge::New;
    else if (name == "hard")
        song.difficulty = Listing::Difficulty::Hard;
    else if (name == "expert")
        song.difficulty = Listing::Difficulty::Expert;
    else
        return false;
    return true;
}

bool readCount(Listing& song, const std::string& name, int count)
{
    // Coins and diamonds share one lock and one price, so the later of the two words wins.
    if (name == "coins" || name == "diamonds") {
        song.lock = name == "coins" ? Listing::Lock::Coins : Listing::Lock::Diamonds;
        song.price = count;
    } else if (name == "hot") {
        song.badge = Listing::Badge::Hot;
        song.hotRank = count;
    } else if (name == "tries") {
        song.tries = count;
    } else {
        return false;
    }
    // A bad count arrives as 0. The fields are already set by then, but the false makes
    // readListing report the word.
    return count > 0;
}

bool readWord(Listing& song, const std::string& word)
{
    const auto sides = split(word, '=');
    // A word that does not split into exactly two sides is tried as a flag, and refused if it is
    // none.
    if (sides.size() != 2) return readFlag(song, word);
    if (sides[0] == "genres") return readGenres(song, sides[1]);
    if (sides[0] == "tag")
        song.tag = sides[1];
    else if (sides[0] == "clip")
        song.clip = sides[1];
    else
        return readCount(song, sides[0], countFrom(sides[1]));
    return true;
}

} // namespace

std::string Listing::musicPath() const
{
    return fmt::format("{}/{}.mp3", isDownload ? "server/mp3" : "assets/cv", id);
}

std::string Listing::previewPath() const
{
    return fmt::format("{}/{}_s.mp3", isDownload ? "server/mp3/shiting" : "assets/cv", id);
}

std::string Listing::chartPath() const
{
    if (format == ChartFormat::Classic) return fmt::format("assets/song/{}_all", id);
    // A new-format chart goes to the server only for a download above the limit: id 1303 stays in
    // assets, id 1304 moves to server. Classic charts stay in assets even for downloads.
    return fmt::format("{}/song/{}_n.mc", isDownload && id > lastIdFetchedAlone ? "server" : "assets", id);
}

Listing readListing(const AbcSource& source, Problems& problems)
{
    Listing song{
        .id = countFrom(source.field("X"), highestId), .title = source.field("T"), .composer = source.field("C")};
    if (song.id == 0) problems.add(source.start, fmt::format("X: is the song's id, from 1 to {}", highestId));
    // A bad id has become 0, which is not in this list, so it is not reported twice.
    if (std::ranges::count(reservedIds, song.id) > 0)
        problems.add(source.start, fmt::format("id {} is the game's own", song.id));

    const std::string format = source.field("chart", "classic");
    if (format == "new")
        song.format = ChartFormat::New;
    else if (format != "classic")
        problems.add(source.placeOf("chart"), "a chart is classic or new");

    const Place place = source.placeOf("list");
    for (const std::string& word : wordsOf(source.field("list")))
        if (!readWord(song, word)) problems.add(place, "cannot list a song as " + word);
    // These checks wait until the whole list is read, because its words may come in any order:
    // "tries=3 coins=50" is as good as the reverse.
    if (song.lock == Listing::Lock::Free && song.tries > 0) problems.add(place, "a free song has no tries");
    if (song.isDownload && song.id > lastIdFetchedAlone && song.format == ChartFormat::Classic)
        problems.add(place, fmt::format("a download with an id above {} needs %%chart new", lastIdFetchedAlone));
    return song;
}

} // namespace kestrune::bake
