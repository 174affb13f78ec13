/*
 * Converts the challenge's songs between a list and the one string in which they are saved; what
 * `formatChallenge` writes, `parseChallenge` reads back.
 */
#include "game/state/daily_challenge.h"

#include "game/state/text.h"

#include <fmt/core.h>

namespace kestrune {

std::vector<ChallengeSong> parseChallenge(std::string_view text)
{
    std::vector<ChallengeSong> songs;
    for (const std::string& item : split(text, "_")) {
        const std::vector<std::string> fields = split(item, ":");
        // Songs read before a bad item are kept: "5:30_8" yields song 5 alone. A fourth item is
        // ignored.
        if (fields.size() != 2 || songs.size() == challengeSongCount) break;
        songs.push_back({leadingInt(fields[0]), leadingInt(fields[1])});
    }
    return songs;
}

std::string formatChallenge(const std::vector<ChallengeSong>& songs)
{
    std::string text;
    for (const ChallengeSong& song : songs)
        text += fmt::format("{}{}:{}", text.empty() ? "" : "_", song.id, song.notes);
    return text;
}

} // namespace kestrune
