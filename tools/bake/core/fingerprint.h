#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kestrune::bake {

/// 64 bits that are the same on every machine. Not for secrets.
std::uint64_t hashOf(std::string_view bytes);

/// A short text that changes when any of the pieces does.
std::string fingerprint(std::initializer_list<std::string_view> pieces);

/// A digest of the source text below tools/bake/`folder`, taken when the baker was built.
std::string_view codeDigest(std::string_view folder);

} // namespace kestrune::bake
