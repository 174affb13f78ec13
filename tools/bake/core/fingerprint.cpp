/*
 * Hashes bytes to 64 bits, and several texts to one short text.
 */
#include "tools/bake/core/fingerprint.h"

#include <fmt/format.h>

namespace kestrune::bake {

std::uint64_t hashOf(std::string_view bytes)
{
    // FNV-1a
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

std::string fingerprint(std::initializer_list<std::string_view> pieces)
{
    std::string hashes;
    // Hashing each piece to 16 digits first makes the borders count: "ab", "c" and "a", "bc" join
    // to different texts.
    for (const std::string_view piece : pieces)
        hashes += fmt::format("{:016x}", hashOf(piece));
    return fmt::format("{:016x}", hashOf(hashes));
}

} // namespace kestrune::bake
