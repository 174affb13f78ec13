#pragma once

#include "game/platform/function_library.h"

namespace kestrune {

/// The catalogue song under which a device song is played; its chart gives way to a generated one.
inline constexpr int deviceSongCarrier = 1003;

/// The letters A to Z made small; every other byte stays as it is.
std::string lowerAscii(std::string_view text);
/// The songs whose small-lettered title holds the small-lettered key, in the order of the listing. An empty key takes
/// every song.
std::vector<LocalMusicInfo> searchSongs(const std::vector<LocalMusicInfo>& songs, std::string_view key);
/// The title under which a finished song is shown: a device song's own title, cut short, or the catalogue song's.
std::string playedSongTitle(bool deviceSong, std::string_view deviceTitle, std::string_view catalogueTitle);
/// The tempo that play takes from a measured one: a slow one doubled, once.
float playTempo(float measured);

} // namespace kestrune
