#pragma once

#include <string>
#include <string_view>

namespace kestrune {

/// A picture of the event's folder: `file` begins with "/".
std::string eventPicture(std::string_view file);
/// The current event's goods, as the play field, the song list and the daily challenge show them.
std::string eventGoodsPicture();

} // namespace kestrune
