/*
 * Holds the stateless rules for songs that come from the device: how they are searched, titled and
 * timed.
 */
#include "game/settings/local_music_rules.h"

#include "game/ui/strings.h"

#include <algorithm>

namespace kestrune {

std::string lowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    return lower;
}

std::vector<LocalMusicInfo> searchSongs(const std::vector<LocalMusicInfo>& songs, std::string_view key)
{
    const std::string small = lowerAscii(key);
    std::vector<LocalMusicInfo> found;
    std::ranges::copy_if(songs, std::back_inserter(found), [&](const LocalMusicInfo& song) {
        // Both sides are lowered only from A to Z, so "LOVE" finds "Lovely", while an accented
        // letter must match byte for byte.
        return lowerAscii(song.name).find(small) != std::string::npos;
    });
    return found;
}

std::string playedSongTitle(bool deviceSong, std::string_view deviceTitle, std::string_view catalogueTitle)
{
    constexpr int longestDeviceTitle = 15; // characters, before "..."
    return deviceSong ? getFiniteLengthString(deviceTitle, longestDeviceTitle) : std::string(catalogueTitle);
}

float playTempo(float measured)
{
    constexpr float slowest = 60; // beats a minute
    // A tempo of 45 becomes 90 and 60 stays as it is; 25 becomes 50, which is not doubled again.
    return measured < slowest ? 2 * measured : measured;
}

} // namespace kestrune
