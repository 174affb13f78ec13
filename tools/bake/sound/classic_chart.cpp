#include "tools/bake/sound/charts.h"

#include <fmt/format.h>
#include <glib.h>

namespace kestrune::bake {
namespace {

/// With a beat of two rows, one duration unit is one step.
constexpr int baseBeats = 2 * stepsPerRow;

std::string token(std::string_view name, int steps)
{
    constexpr std::string_view letters = "QGHIJKLMNO"; // 512 units, 256, ... 1
    std::string duration;
    int units = 1 << (letters.size() - 1);
    for (const char letter : letters) {
        duration.append(steps / units, letter);
        steps %= units;
        units /= 2;
    }
    return fmt::format("{}[{}]", name, duration);
}

/// The game reads a name's first letters as a command, so plain notes are all "c1" whatever their pitch.
std::string_view nameOf(const Tile& tile)
{
    if (tile.has(Mark::Switch)) return "d";
    if (tile.has(Mark::Double)) return "b";
    if (tile.has(Mark::Snow)) return "e1";
    return tile.has(Mark::Triplet) ? "triplet" : "c1";
}

std::string base64Of(const std::string& bytes)
{
    gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string text = encoded;
    g_free(encoded);
    return text;
}

} // namespace

std::string classicChart(const Song& song)
{
    std::vector<std::string> tokens;
    int step = 0;
    for (const Tile& tile : song.tiles) {
        if (tile.start > step) tokens.push_back(token("empty", tile.start - step));
        tokens.push_back(token(nameOf(tile), tile.length));
        step = tile.start + tile.length;
    }
    return base64Of(
        fmt::format(R"({{"chapters":[{{"bpm":{},"baseBeats":{},"periods":[{{"main":"{}","second":""}}]}}]}})",
                    song.tune.bpm(), baseBeats, fmt::join(tokens, ",")));
}

} // namespace kestrune::bake
