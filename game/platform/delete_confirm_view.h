#pragma once

#include "engine/widgets/ui_component.h"

namespace kestrune {

/// Asks a logged-in player to confirm that the account goes, with the delete button held back for five seconds.
/// A deletion that goes through erases the saved game on the device and ends the game.
class DeleteConfirmView : public UiComponent {
public:
    static constexpr float armingSeconds = 5;

    DeleteConfirmView();
    ~DeleteConfirmView() override;

    void update(float seconds) override;

private:
    void onClickCancelBtn();
    void onClickPrivacyBtn();
    void onClickDeleteBtn();
    void showCountdown();

    UiComponent* mRoot;
    UiComponent* mDeleteButton;
    float mCountdown = armingSeconds;
};

} // namespace kestrune
