/*
 * Builds a dialog's view on its first entry and keeps it if the dialog enters again.
 * NinePNGBaseDialog does the same with mPanel as its mark, and makes the panel before initView so
 * that there is something to fill.
 */
#include "game/ui/dialog.h"

#include "game/state/game_data.h"

namespace kestrune {

void Dialog::onEnter()
{
    if (mBuilt) return;
    initView();
    mBuilt = true;
}

void Dialog::onExit()
{
    // The exchange clears the flag, so a later exit does not hide a banner that this dialog no
    // longer shows.
    if (std::exchange(mShowsBanner, false) && !gameData().getKeepBanner()) gameData().setBannerAdsVisible(false, "");
}

void Dialog::showBannerWhileOpen(const std::string& source)
{
    mShowsBanner = true;
    gameData().setBannerAdsVisible(true, source);
}

void NinePNGBaseDialog::onEnter()
{
    if (mPanel) return;
    mPanel = place(*this, make<Sprite>(), {.at = windowSize().at(0.5f, 0.54f), .size = mBgSize});
    popIn(*mPanel, {.from = 1, .peak = 1.05f, .growSeconds = 0.15f});
    if (!mCancelPNG.empty()) {
        mCancelButton = closeButton(mCancelPNG, [this] { onCancelClick(); });
        mCancelButton->setIsOnlyOnceClick(true);
        place(*mPanel, mCancelButton, {.at = mBgSize.at(1, 1) - centre(*mCancelButton) - Vec2{10, 10}, .depth = 1});
    }
    initView();
    swallowTouches(*this);
}

void NinePNGBaseDialog::onConfirmClick()
{
    // The copy keeps the callable alive while it runs, even if it sets another callback here.
    const Callback confirm = mConfirmCallback;
    if (!confirm) return;
    confirm(this);
    removeFromParent();
}

void NinePNGBaseDialog::onCancelClick()
{
    if (const Callback dismiss = mDismissCallback) dismiss(this);
    removeFromParent();
}

} // namespace kestrune
