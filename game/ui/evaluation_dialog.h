#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

/// Asks for one to five stars. Five lead to the store's review, four to thanks, fewer to a questionnaire first.
class EvaluationDialog : public Dialog {
public:
    KESTRUNE_PROPERTY(std::function<void()>, FinishCallback);

private:
    void initView() override;
    void onExit() override;
    Node& addPage(std::string_view name, float aboveCentre);
    void addReason(Node& page, int number);
    void onGetFiveStarCallback(int stars);
    void onEvaluationCallback();
    void onCreateQuestionnaire();
    void onClickChangeBtn(MySprite& row);
    void enableSubmit(bool enabled);
    void onSubmitCallback();
    void onGooglePlayCallback();
    void onQuitCallback();

    Node* mStarPage = nullptr;
    MultiLangLabelTTF* mThankLabel = nullptr;
    MultiLangLabelTTF* mInfoLabel = nullptr;
    MySprite* mRateButton = nullptr;
    MySprite* mSubmitButton = nullptr;
    int mChosenStars = 0;
    int mSelectedReasons = 0;
};

} // namespace kestrune
