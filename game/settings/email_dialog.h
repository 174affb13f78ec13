#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

/// Asks what a feedback mail is about, among seven subjects, and hands the choice to the device's mail composer.
class EmailDialog : public Dialog {
public:
    static constexpr int categoryCount = 7;
    static constexpr int noCategory = 0;

    int getChosenCategory() const { return mChosen; }

    /// Ticks the row, or unticks it when it was ticked already.
    void onClickChangeBtn(MySprite& row);
    void onCommitCallback();

private:
    void initView() override;
    void addTitles(Node& panel);
    void addRows(Node& panel);
    void addButtons(Node& panel);
    void followChoice();

    std::vector<MySprite*> mRows; ///< tagged 1 to 7, top to bottom
    int mChosen = noCategory;
    MySprite* mCommitButton = nullptr;
    Node* mCommitLabel = nullptr;
};

} // namespace kestrune
