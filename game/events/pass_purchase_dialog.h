#pragma once

#include "engine/core/property.h"
#include "game/ui/dialog.h"

namespace kestrune {

struct Purchase;
class MySelfLabelTTF;

/// The premium offer of the battle pass: what it gives, the season's countdown and the price. In information mode it
/// only explains, and its button closes it.
class PassPurchaseDialog : public Dialog {
public:
    PassPurchaseDialog();

    KESTRUNE_PROPERTY(bool, PopSign);  ///< information mode
    KESTRUNE_PROPERTY(bool, OpenPass); ///< in information mode, the button opens a fresh pass screen

    /// Buys the premium track.
    void onClickBtn();
    /// Gives the premium track for a purchase, whether or not an offer is still on screen, and has the screens that
    /// show the pass built anew.
    static void grantPass(const Purchase& purchase);

private:
    void initView() override;
    void onPassDialog();
    void updateTimeLabel();
    void onRemove();

    MySelfLabelTTF* mTimeLabel = nullptr;
};

} // namespace kestrune
