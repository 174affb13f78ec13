#pragma once

#include "game/shop/top_up_dialog.h"

namespace kestrune {

/// The coin counterpart of the diamond top-up: a pop-up that shows what a coin video would pay and how many such
/// videos are left today. Its button starts no video. The top bar would name it "rewardCoins"; nothing opens it.
class RewardCoins : public TopUpDialog {
public:
    static constexpr int coinsPerVideo = 100;

    /// The button: a click, and a look at today's count.
    void onVideoTapped();

private:
    void initView() override;
    void onExit() override;
    void addVideoButton();

    MySprite* mVideoButton = nullptr;
    MySelfLabelTTF* mCountLabel = nullptr;
};

} // namespace kestrune
