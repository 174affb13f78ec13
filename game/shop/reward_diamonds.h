#pragma once

#include "game/shop/top_up_dialog.h"

namespace kestrune {

/// The diamond top-up: 3 diamonds for a video, as often as today's diamond videos allow. After one paid video it
/// closes itself once the diamonds have landed. The top bar names it "rewardDiamonds".
class RewardDiamonds : public TopUpDialog {
public:
    RewardDiamonds();

private:
    void initView() override;
    void addVideoButton();
    void onVideoTapped();
    void closeAfterReward();
    void updatePlayAdGetDiamontCount();
    bool closesOnTapOutside() const override { return mReady && !mRewarded; }

    MySprite* mVideoButton = nullptr;
    MySelfLabelTTF* mCountLabel = nullptr;
    bool mRewarded = false;
};

} // namespace kestrune
