#pragma once

#include "game/platform/function_library.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace kestrune::desktop {

/// Bytes of a file's tags, covers included. Real ones hold a few megabytes at most, nearly all of it a cover, and one
/// block of a FLAC file can hold no more than this.
inline constexpr std::uint64_t largestTags = 16 << 20;
/// Characters of a title or an artist: real ones hold a few dozen, the longest known a few hundred.
inline constexpr std::size_t longestTagText = 256;

/// A song of the music folder as the picker lists it, by its tags; by its file's name where they have no title, or
/// where they are larger than `largestTags` and so are not read. A longer title or artist than `longestTagText` is
/// cut. Nothing for a file that is not music.
std::optional<LocalMusicInfo> musicOf(const std::filesystem::path& file, int id);

} // namespace kestrune::desktop
