#pragma once

#include <string>
#include <string_view>

namespace kestrune::utf8 {

/// With the replacement character in place of every byte that is not valid.
std::string repaired(std::string_view text);
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
/// At most `most` characters: a longer text keeps as many of its first ones as leave room for `ending`, then `ending`.
std::string shortened(std::string_view text, std::size_t most, std::string_view ending = "\u2026");

} // namespace kestrune::utf8
