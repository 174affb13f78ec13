#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

/// The shape of the coin and diamond dialogs: a dimming mask that swallows every touch, a panel that pops in, and
/// the banner while the dialog is open. A tap outside the panel closes the dialog once the panel has opened.
class TopUpDialog : public Dialog {
protected:
    /// The panel at (0.5 W, 0.53 H) on the mask "mBgLayer".
    Sprite* addPanel(std::string_view picture);
    /// A close button on the panel that plays the click first.
    MySprite* addCloseButton(Vec2 at, std::function<void()> beforeClosing = {});
    /// Whether a tap outside the panel closes the dialog now. The opening animation must have ended.
    virtual bool closesOnTapOutside() const { return mReady; }

    Sprite* mPanel = nullptr;
    bool mReady = false;
};

} // namespace kestrune
