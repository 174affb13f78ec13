#pragma once

#include "game/events/battle_pass_rules.h"
#include "game/ui/dialog.h"

namespace kestrune {

class kvoUITableView;
class kvoUIProgressBar;
class MySelfLabelTTF;

/// The battle pass screen: the season's countdown and the premium offer, the way to the next level, and the list of
/// levels with their free and premium rewards, ending in the chest row. It builds its rows when it is made, choosing
/// the songs that its song rewards give.
class PassDialog : public Dialog {
public:
    PassDialog();

    void onPay();
    /// Closes the screen and has the song list look at the pass again.
    void onClose();

private:
    void onEnter() override;
    void initView() override;
    void createTop();
    void createBanner();
    void createProgress();
    void createTableView();
    void createBottom();
    void addOrUpdateItem(int index);
    void updateTimeLabel();

    std::vector<battle_pass::PassInfo> mRows;
    int mLevel = 0;
    int mNextLevel = 1;
    bool mPremium = false;
    float mOpeningScroll = 0;
    float mTopInset = 66;
    float mBottomHeight = 120;
    MySelfLabelTTF* mTimeLabel = nullptr;
    kvoUIProgressBar* mProgressBar = nullptr;
    Node* mLevelBadge = nullptr;
    kvoUITableView* mTable = nullptr;
};

} // namespace kestrune
