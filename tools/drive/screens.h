#pragma once

#include "tools/drive/driver.h"

#include <initializer_list>

namespace kestrune {

/// A scene, page or dialog that `open CLASS` can bring up, whether or not the game has a way to it.
struct Screen {
    std::string className;
    /// Leaves a node of that class in the scene, or on its way there.
    std::function<void(Driver&)> open;
};

/// Each folder of the game lists its screens in a file of its own in screens/:
///
///     const ScreenList screens{
///         {"ShopLayer", [](Driver&) { showOnTop(make<ShopLayer>()); }},
///     };
struct ScreenList {
    ScreenList(std::initializer_list<Screen> screens);
};

/// Adds a page or dialog to the running scene, in front of the scene's own content.
void showOnTop(Node* node);

/// In alphabetical order.
std::vector<std::string> screenNames();
/// Opens the screen and lets it settle. Returns what went wrong, or "".
std::string openScreen(Driver& driver, const std::string& className);

} // namespace kestrune
