#pragma once

#include "game/daily/offer_dialog.h"

namespace kestrune {

/// Gives the player a skin as it appears, and offers to play the next song in it.
class GiveSkinDialog : public OfferDialog {
public:
    /// Opens it on the running scene.
    static void open(int skinId, int depth);

    KESTRUNE_PROPERTY(int, SkinId);

private:
    void initView() override;
};

} // namespace kestrune
