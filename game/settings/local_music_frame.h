#pragma once

#include "game/ui/layout.h"

namespace kestrune {

/// The window-filling page that the device-music notice and picker share.
struct LocalMusicFrame {
    Sprite* background;
    Node* titleStrip; ///< invisible, along the top of the window
};

/// A clear mask that takes every touch, the home backdrop with its drifting dots, the title strip, and a close button
/// that removes the page.
LocalMusicFrame addLocalMusicFrame(Layer& page);

} // namespace kestrune
