#pragma once

#include <string>
#include <string_view>

namespace kestrune {

/// The picture of a country's flag, or the globe. Other players choose their own code, so any text is safe here.
std::string flagPath(std::string_view country);

} // namespace kestrune
