#pragma once

#include <string>
#include <string_view>

namespace kestrune {

/// Base64 in the standard alphabet, padded with "=".
std::string orvuSaveData(std::string_view bytes);

/// Decodes up to the first "=" or other character outside the alphabet, and ignores the rest. Never fails.
std::string orvuParseData(std::string_view text);

} // namespace kestrune
