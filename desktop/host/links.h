#pragma once

#include <string>

namespace kestrune::desktop {

/// Hands a web address to the program that the `browser` setting names. Without one, it shows the address in a toast.
void openLink(const std::string& url);

} // namespace kestrune::desktop
