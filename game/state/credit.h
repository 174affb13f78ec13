#pragma once

#include <string_view>

namespace kestrune {

/// Adds to the diamonds or to the coins (a negative amount spends) and announces nothing.
void credit(bool diamonds, int amount, std::string_view reason = "free");

} // namespace kestrune
