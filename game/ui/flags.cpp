/*
 * Maps a country code to a picture path, falling back to the globe.
 */
#include "game/ui/flags.h"

#include "engine/core/log.h"
#include "engine/io/files.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr char globe[] = "country/Aearth.jpg";

bool isLetterOrDigit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

} // namespace

std::string flagPath(std::string_view country)
{
    // Checked before the path is built, so "../x" cannot leave the folder. An empty code passes
    // and depends on the file check.
    if (!std::ranges::all_of(country, isLetterOrDigit)) return globe;
    const std::string path = fmt::format("country/{}.png", country);
    if (files::exists(path)) return path;
    logLine("There is no flag {}", path);
    return globe;
}

} // namespace kestrune
