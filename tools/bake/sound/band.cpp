/*
 * Holds the fixed tables of instruments, accompaniment styles and drum letters, and finds entries
 * by name or letter. A style refers to its instruments by name, so each of those names must also
 * stand in the instrument table, and each drum letter in the map of drumKey. The finders return
 * pointers into constant tables, which stay valid for the whole run.
 */
#include "tools/bake/sound/band.h"

#include <algorithm>
#include <map>

namespace kestrune::bake {
namespace {

// A lead must be struck or plucked: the player aims at the start of its notes.
constexpr Instrument instruments[] = {
    {"piano", 0, 0},        {"electric", 4, 8},   {"harpsichord", 6, 4}, {"celesta", 8, 5},    {"glockenspiel", 9, 0},
    {"vibraphone", 11, 1},  {"marimba", 12, 4},   {"xylophone", 13, -8}, {"guitar", 24, 0},    {"upright", 32, 6},
    {"bass", 33, 5},        {"pizzicato", 45, 5}, {"harp", 46, 3},       {"strings", 48, 3},   {"flute", 73, 7},
    {"banjo", 105, -1},     {"koto", 107, -1},    {"kalimba", 108, -1},  {"steelpan", 114, 0}, {"woodblock", 115, -9},
    {"drums", 0, -1, true},
};

// A pattern's length sets how finely it divides the bar, and the patterns of one style may differ
// in length. In the waltz, the second of the three places in ".mm" begins a third of the way into
// the bar, together with the third of the six places in "..c.c.", so maracas and chord sound at
// once.
constexpr Style styles[] = {
    // Four beats to the bar
    {"pop", "electric", "c--c--c-", "bass", "r--r--r-", {"k.s.k.s.", "hhhhhhhh"}},
    {"ballad", "harp", "12343232", "upright", "r---r---", {"k.......", "..m...m."}},
    {"folk", "guitar", "13241324", "upright", "r--.f--.", {"k...k...", "m.t.m.t."}},
    {"chamber", "pizzicato", "cccccccc", "upright", "r.r.r.r.", {"i.......", ""}},
    {"march", "piano", "..c...c.", "upright", "r-..f-..", {"k.S.k.S.", ".h.h.h.h"}},
    {"gallop", "pizzicato", "c.ccc.cc", "upright", "r-..f-..", {"k...k...", "..SS..SS"}},
    {"sleigh", "piano", "..c...c.", "upright", "r--.f--.", {"k.s.k.s.", "j.j.j.j."}},
    {"dance", "piano", "c-.c-.c-", "bass", "r.orr.or", {"k.k.k.k.", ".hch.hch"}},
    {"calypso", "guitar", ".c.c.cc.", "bass", "r--f--o-", {"k..gk.w.", "mmmmmmmm"}},
    // Two beats
    {"polka", "piano", ".c.c", "upright", "r.f.", {"ksks", ".h.h"}},
    {"habanera", "pizzicato", "...cc.c.", "upright", "r--fo-f-", {"k..ww.w.", "t...t..."}},
    // Three, six and nine
    {"waltz", "piano", "..c.c.", "upright", "r---..", {"k..", ".mm"}},
    {"lullaby", "harp", "123432", "upright", "r-----", {"", ""}},
    {"nocturne", "piano", "123...", "upright", "r-----", {"", ""}},
    {"jig", "guitar", "c-cc-c", "upright", "r-.f-.", {"k..k..", "m.mt.m"}},
    {"chorale", "harp", "c--c--c--", "upright", "r--r--r--", {"", ""}},
};

template <class Entry, size_t size>
const Entry* findIn(const Entry (&table)[size], std::string_view name)
{
    // Whole names are compared, case included, and the first match wins, so a second entry of the
    // same name would never be found.
    const Entry* found = std::ranges::find(table, name, &Entry::name);
    return found == std::end(table) ? nullptr : found;
}

} // namespace

const Instrument* findInstrument(std::string_view name)
{
    return findIn(instruments, name);
}

const Style* findStyle(std::string_view name)
{
    return findIn(styles, name);
}

int drumKey(char letter)
{
    // Case matters: 's' gives 37 and 'S' gives 38. The pattern signs '.' and '-' are not in the
    // map and so give 0, as does an unknown letter.
    static const std::map<char, int> keys{{'k', 36}, {'s', 37}, {'S', 38}, {'c', 39}, {'h', 42}, {'t', 54},
                                          {'g', 63}, {'m', 70}, {'w', 75}, {'i', 81}, {'j', 83}};
    const auto found = keys.find(letter);
    return found == keys.end() ? 0 : found->second;
}

} // namespace kestrune::bake
