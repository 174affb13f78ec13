#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrune::bake {

/// The plain font file that a WOFF2 file packs, since the game's text shaper reads only plain ones; none for bytes that
/// are no WOFF2 file or that unpack to more than a font may hold.
std::optional<std::string> unpackedWoff2(std::string_view packed);

} // namespace kestrune::bake
