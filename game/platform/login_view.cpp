/*
 * Builds the account panel from one UI component with three pages, login, loginConfirm and logout,
 * and moves the player between them. The constructor wires the buttons once; after that showPage()
 * switches the page and refreshes what can change on it. The view holds no login state of its own:
 * choose() writes the type into LoginDelegate, and the confirm and logout pages read it back from
 * there. Login and logout go out through the same delegate, with callbacks that hold the view by a
 * weak handle.
 */
#include "game/platform/login_view.h"

#include "engine/core/notifications.h"
#include "game/platform/delete_confirm_view.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/platform/function_library.h"
#include "game/platform/login_delegate.h"
#include "game/platform/mobile_ads_library.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/strings.h"

namespace kestrune {
namespace {

// Added to the panel's own depth, so a panel at 50 puts the deletion view at 60.
constexpr int deletionDepth = 10;

/// The pages of each button's controller "state", by login type.
constexpr const char* providerPages[] = {"facebook", "google", "apple"};

LoginDelegate& login()
{
    return *LoginDelegate::getInstance();
}

/// The provider's page, or nothing for a type that has none.
const char* providerPage(BFLoginType type)
{
    // None has the value 3, just past the three pages, and so gives null, while Google has 1 and
    // gives "google". Testing both ends also covers a number that was cast from outside the enum.
    const int index = static_cast<int>(type);
    return index >= 0 && index < std::ssize(providerPages) ? providerPages[index] : nullptr;
}

// Sends a notice with false and leaves the view in place, so it needs no pointer to the view and
// can serve both close buttons as it is.
void close()
{
    notifyBool(notice::changeLoginView, false);
}

} // namespace

LoginView::LoginView()
{
    // This switch and the flag after it stay set while the panel is open; onExit() undoes both.
    MobileAdsLibrary::getInstance()->setIsShowAppOpenAds(false);
    login().setIsImplLogin(true);
    FirebaseAnalyticsService::getInstance()->trackSingleEvent("LOGIN_PAGE", "", "");

    mRoot = make<UiComponent>("login", "comLoginView");
    addChild(mRoot);
    mRoot->makeFullScreen();
    // The three parts must be looked up before the init methods, which use these pointers without
    // a test.
    mLogin = &mRoot->part("com_login");
    mLoginConfirm = &mRoot->part("com_loginConfirm");
    mLogout = &mRoot->part("com_logout");
    initLoginView();
    initLoginConfirmView();
    initLogoutView();
    showPage(login().checkLogined() ? "logout" : "login");
}

void LoginView::onExit()
{
    UiComponent::onExit();
    // Goes through restoreAppOpenAds() and not the plain switch, so a player with all ads switched
    // off does not get this one back.
    MobileAdsLibrary::getInstance()->restoreAppOpenAds();
    login().setIsImplLogin(false);
}

void LoginView::initLoginView()
{
    mLogin->setText("txt_heading", getLocalString("login_title"));
    mLogin->setText("txt_hint", getLocalString("login_hint"));
    mLogin->part("btn_close").setOnClick(close);

    UiComponent& facebook = mLogin->part("btn_facebook");
    facebook.setPage("state", "facebook");
    facebook.setText("txt_title", getLocalString("with_fb"));
    facebook.setText("txt_coin_num", std::to_string(login().getLoginRewardCoin()));
    // The number is cast to BFLoginType in choose(), so 0, 1 and 2 on the three buttons must
    // follow the order of that enum.
    facebook.setOnClick([this] { choose(0); });

    UiComponent& google = mLogin->part("btn_google");
    google.setPage("state", "google");
    google.setText("txt_title", getLocalString("with_gp"));
    // Fixed once, because the coins belong to the Facebook login alone; that button's coin page is
    // set anew by updateLoginView().
    google.setPage("coin", "no_coin");
    google.setOnClick([this] { choose(1); });

    UiComponent& apple = mLogin->part("btn_apple");
    apple.setPage("state", "apple");
    apple.setPage("coin", "no_coin");
    apple.setOnClick([this] { choose(2); });
    // The hidden button still has its position, which the move below needs. With the three at 300,
    // 200 and 100, Facebook goes to about 233 and Google to about 167, so the pair is centred on
    // 200, where the three were.
    apple.setVisible(false);
    // The two that are left close up towards the hidden one.
    for (UiComponent* shown : {&facebook, &google})
        shown->setPositionY((2 * shown->getPositionY() + apple.getPositionY()) / 3);
}

void LoginView::initLoginConfirmView()
{
    // Goes back one page and does not close the panel. The type that choose() stored is kept.
    mLoginConfirm->part("btn_close").setOnClick([this] { showPage("login"); });
    mLoginConfirm->setText("txt_tip2", "");
    UiComponent& button = mLoginConfirm->part("btn_login");
    button.setText("txt_title", getLocalString("login_now"));
    button.setOnClick([this] { logIn(); });
}

void LoginView::initLogoutView()
{
    mLogout->setText("txt_heading", getLocalString("logged_in_title"));
    mLogout->setText("txt_hint", getLocalString("logged_in_hint"));
    mLogout->part("btn_close").setOnClick(close);
    UiComponent& logout = mLogout->part("btn_logout");
    logout.setText("txt_title", getLocalString("log_out"));
    logout.setOnClick([this] { logOut(); });
    UiComponent& deletion = mLogout->part("btn_delete");
    deletion.setText("txt_title", getLocalString("acc_del"));
    deletion.setOnClick([this] { openDeletion(); });
}

// The refresh runs each time a page is shown, since the login type and the reward can change while
// the panel is open. The names must match those of the controller's pages.
void LoginView::showPage(std::string_view page)
{
    mRoot->setPage(pages, page);
    if (page == "login") updateLoginView();
    if (page == "loginConfirm") updateLoginConfirmView();
    if (page == "logout") updateLogoutView();
}

void LoginView::updateLoginView()
{
    // Read again here so that a reward taken by a login shows as gone when the player logs out and
    // comes back to this page.
    mLogin->part("btn_facebook").setPage("coin", login().isGotLoginReward() ? "no_coin" : "has_coin");
}

void LoginView::updateLoginConfirmView()
{
    struct Provider {
        const char* title;
        const char* hint;
    };
    // Indexed by login type, in the same order as providerPages.
    constexpr Provider providers[] = {{"FACEBOOK", "login_text"}, {"GOOGLE", "login_gptext"}, {"APPLE", "login_text"}};
    const char* page = providerPage(login().getLoginType());
    // Must come before the lookup below: None would read entry 3 of a table of three.
    if (!page) return;
    const Provider& provider = providers[static_cast<int>(login().getLoginType())];
    mLoginConfirm->part("btn_login").setPage("state", page);
    mLoginConfirm->setText("txt_title", provider.title);
    mLoginConfirm->setText("txt_tip1", getLocalString(provider.hint));
}

void LoginView::updateLogoutView()
{
    // For a type without a page the button keeps the look it had.
    if (const char* page = providerPage(login().getLoginType())) mLogout->part("btn_logout").setPage("state", page);
}

void LoginView::choose(int loginType)
{
    // The type is stored first, because the confirm page reads it from the delegate as it is
    // shown.
    login().setLoginType(static_cast<BFLoginType>(loginType));
    showPage("loginConfirm");
}

// The answers may come after the view has closed: the login and the logout then still take effect.
void LoginView::logIn()
{
    // On false no request is sent. Once it has returned true, both outcomes must call
    // removeLoginMc().
    if (!gameData().addLoginMc()) return;
    const auto onSuccess = [view = Weak<LoginView>(this)] {
        // Only the page change needs the view; the two calls after it run even when the view is
        // gone.
        if (view) view->showPage("logout");
        gameData().removeLoginMc();
        FunctionLibrary::getInstance()->doAlert(getLocalString("login_suc"));
    };
    login().login(onSuccess, [] { gameData().removeLoginMc(); });
}

void LoginView::logOut()
{
    if (!gameData().addLoginMc()) return;
    const auto onSuccess = [view = Weak<LoginView>(this)] {
        // Stays outside the test of the view, so an answer that comes after closing still clears
        // the stored account.
        login().resetLoginInfo();
        if (view) view->showPage("login");
        gameData().removeLoginMc();
    };
    login().logout(onSuccess, [] { gameData().removeLoginMc(); });
}

void LoginView::openDeletion()
{
    // The deletion view becomes a sibling of the panel, not its child, so it does not go away with
    // it. Without a parent nothing opens.
    if (Node* parent = getParent()) parent->addChild(make<DeleteConfirmView>(), getDepth() + deletionDepth);
}

} // namespace kestrune
