#pragma once

#include "game/ui/layout.h"

namespace kestrune {

/// The window-filling page that the device-music notice and picker share.
struct LocalMusicFrame {
    Sprite* background;
    Node* titleStrip; ///< invisible, along the top of the window
};

/// A clear mask that takes every touch and the home backdrop "Bg" behind the rest of a window-filling page.
Sprite* addPageBackdrop(Layer& page);
/// The close button at the page's top right, below the notch; one tap removes the page.
MySprite* addPageCloseButton(Layer& page);

/// The backdrop with its drifting dots, the title strip, and the close button.
LocalMusicFrame addLocalMusicFrame(Layer& page);

} // namespace kestrune
