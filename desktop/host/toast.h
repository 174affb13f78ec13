#pragma once

#include <string>

namespace kestrune::desktop {

/// Shows a line for a few seconds in front of everything, as a node named "hostToast". Earlier ones move up.
void showToast(const std::string& text);

} // namespace kestrune::desktop
