#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

class ProgressTimer;

/// The offer to go on with a lost song: three seconds to tap a key, which costs a video unless the player is VIP.
/// It ends by running either the confirm or the dismiss callback, once.
class GameReliveDialogNew : public Dialog {
public:
    using Callback = std::function<void(Node* offer)>;
    static constexpr float totalSeconds = 3;

    static GameReliveDialogNew* create() { return make<GameReliveDialogNew>(); }

    // An empty callback leaves the earlier one in place.
    void setConfirmCallback(Callback callback);
    void setDismissCallback(Callback callback);
    /// Kept for the owner; the offer never runs it.
    void setContinueCallback(Callback callback);

    void stopCountingDown();
    /// Goes on from the time that was left, but not while the video is awaited.
    void startCountingDown();
    KESTRUNE_PROPERTY(float, LeftTime, totalSeconds);

    void update(float seconds) override;

private:
    void initView() override;
    void addKey();
    void addVipEntry();
    void showNumber(int seconds);
    void onKeyTapped();
    void onVideoEnded(bool rewarded);
    void onVipDismissed();
    void revive();
    void end(Callback outcome);

    Callback mConfirmCallback;
    Callback mDismissCallback;
    Callback mContinueCallback;
    ProgressTimer* mRing = nullptr;
    Sprite* mNumber = nullptr;
    float mUntilNextNumber = 1; ///< seconds
    bool mCounting = false;
    bool mAwaitingVideo = false;
};

} // namespace kestrune
