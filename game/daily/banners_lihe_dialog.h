#pragma once

#include "game/daily/reward_pieces.h"

namespace kestrune {

/// Opens a gift box. Its coins and diamonds are credited at once, and a video pays them twice more.
class BannersLiheDialog : public QuietDialog {
public:
    /// The box of a star banner.
    static constexpr int starGift = 4;

    static BannersLiheDialog* create(int type);
    BannersLiheDialog() : QuietDialog("BannersLiheDialog") {}

    KESTRUNE_PROPERTY(int, LiheType);

private:
    void initView() override;
    void openUiAtc();
    void addVideoButton();
    void onVideoTapped();
    void updateAddCoin(bool watched);

    int mCoins = 0;
    int mDiamonds = 0;
    bool mBusy = false;
};

} // namespace kestrune
