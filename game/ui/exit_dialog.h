#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

/// Asks whether to leave the game, and leaves once the player's data is with the backend.
class ExitDialog : public Dialog {
private:
    void initView() override;
    void onExit() override;
    void onNo();
    void onYes();

    bool mBannerWasVisible = false;
};

} // namespace kestrune
