#pragma once

#include "game/daily/prize_wheel.h"

namespace kestrune {

/// The wheel that may be spun once a day for nothing.
class TurntableDialog : public PrizeWheel {
public:
    static TurntableDialog* create(int openType);
    /// Opens it on the running scene.
    static void open(int openType = 0);
    /// Whether the wheel has yet to pop up by itself today.
    static bool isDue();
    /// Ahead of its opening, while `owner` lasts.
    static void preparePictures(Object& owner);
    TurntableDialog();

private:
    static const Look look;

    void decorateSpinButton(Node& button) override;
    void onSpinTapped() override;
    void onPrizeShown(Node& shade) override;
};

/// The wheel with the larger prizes; each of the day's few spins costs a video.
class TurntableVideoDialog : public PrizeWheel {
public:
    static TurntableVideoDialog* create(int openType);
    /// Opens it on the running scene.
    static void open();
    TurntableVideoDialog();

private:
    void decorateSpinButton(Node& button) override;
    void onSpinTapped() override;
    void onOpened() override { showBanner(); }
    void onPrizeShown(Node& shade) override;
    void updateVideoCallBack(bool rewarded);
    void showSpinsLeft();

    MySelfLabelTTF* mCountLabel = nullptr;
};

} // namespace kestrune
