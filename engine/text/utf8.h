#pragma once

#include <string>
#include <string_view>

namespace kestrune::utf8 {

/// With the replacement character in place of every byte that is not valid.
std::string repaired(std::string_view text);
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

} // namespace kestrune::utf8
