#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

/// Every piece between delimiters, the empty ones too: "a;" gives "a" and "". An empty delimiter cuts nothing.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);

/// The pieces between delimiters, each ended by a line feed.
std::string splitToMultiLineText(std::string_view text, std::string_view delimiter);

/// The number that a text begins with, after white space; 0 without one. One too large for an int is the nearest int.
int leadingInt(std::string_view text);

} // namespace kestrune
