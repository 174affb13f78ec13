#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

/// Nine treasure boxes: one free pick a day, and one more for a video. It counts with the sign-in's two counters.
class DailyRewardDialog : public Dialog {
public:
    KESTRUNE_PROPERTY(bool, OverSign); ///< leaves the banner ad on when the dialog goes

private:
    void initView() override;
    void onExit() override;
    void addBoxes(Node& page);
    void addVideoOffer(Node& page);
    void updateBtnVisible();
    void onDailyReward(MySprite& box);
    void addRewardNode(MySprite& box);
    void showSummary();
    void onVideoTapped();
    void wiggleABox();
    void onClose();

    std::vector<MySprite*> mCells;
    int mGoldTotal = 0; ///< won since the last summary
    int mDiamondTotal = 0;
    bool mClosing = false;
    Node* mPickHint = nullptr;
    Node* mVideoButton = nullptr;
    Node* mVideoHint = nullptr;
    Node* mCloseButton = nullptr;
    MySelfLabelTTF* mCountLabel = nullptr;
};

} // namespace kestrune
