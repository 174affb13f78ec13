#pragma once

#include "engine/widgets/ui_component.h"

namespace kestrune {

/// The account panel: choose Facebook or Google, confirm, and log in; or, logged in, log out or go on to delete the
/// account. It lies in front of the whole scene, and holds back the host's app-open ads while it is open.
class LoginView : public UiComponent {
public:
    LoginView();

protected:
    void onExit() override;

private:
    static constexpr char pages[] = "c1";

    void initLoginView();
    void initLoginConfirmView();
    void initLogoutView();
    void updateLoginView();
    void updateLoginConfirmView();
    void updateLogoutView();

    void choose(int loginType);
    void showPage(std::string_view page);
    void logIn();
    void logOut();
    void openDeletion();

    UiComponent* mRoot;
    UiComponent* mLogin;
    UiComponent* mLoginConfirm;
    UiComponent* mLogout;
};

} // namespace kestrune
