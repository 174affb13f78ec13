/*
 * Answers the game's login calls without any network sign-in. The login type becomes a provider
 * tag, which signIn puts into a local account id once the player accepts the sheet; declining
 * reports a cancel instead.
 */
#include "desktop/host/services.h"
#include "desktop/host/sheet.h"
#include "engine/net/network.h"
#include "game/backend/natives.h"
#include "game/platform/host_classes.h"
#include "game/platform/login_delegate.h"
#include "game/ui/strings.h"

namespace kestrune::desktop {
namespace {

void signIn()
{
    // Indexed by the login type, so the order must match its numbers: type 1 shows "Google".
    constexpr const char* providerNames[] = {"Facebook", "Google", "Apple"};
    const int type = native::login::getLoginType();
    const std::string tag = providerTag(static_cast<BFLoginType>(type));
    if (tag.empty()) return native::login::onLoginFailure();
    Sheet::open({.name = "hostLogin",
                 .picture = "host/account.png",
                 .title = getLocalString("host_login_title"),
                 .text = localText("host_login_text", providerNames[type]),
                 .accept = getLocalString("host_login_accept"),
                 .cancel = getLocalString("host_cancel"),
                 .onAccept = [tag] { native::login::onLoginSuccess("local-" + tag, "Local player"); },
                 .onCancel = native::login::onLoginCancel});
}

} // namespace

// One local account for each provider. All that there is to it is kept by the backend.
void offerLogin(DesktopHost& host)
{
    host.offer(hostClass::login, "getNetType", isNetworkOn);
    host.offer(hostClass::login, "login", signIn);
    // Logging out and deleting the account ask nothing and report success straight away, as no
    // sheet stands between.
    host.offer(hostClass::login, "logout", native::login::onLogoutSuccess);
    host.offer(hostClass::login, "deleteAccount", native::login::onDeleteAccountSuccess);
}

} // namespace kestrune::desktop
