#include "desktop/host/backend_records.h"
#include "desktop/host/services.h"
#include "engine/io/json.h"
#include "engine/net/network.h"
#include "game/backend/natives.h"
#include "game/platform/host_classes.h"
#include "game/platform/login_delegate.h"
#include "game/state/calendar.h"

namespace kestrune::desktop {
namespace {

namespace answer = native::backend;

BFLoginType provider()
{
    return static_cast<BFLoginType>(native::login::getLoginType());
}

std::string accountName()
{
    return providerTag(provider()) + "/" + native::login::getLoginUid();
}

void sendTime()
{
    isNetworkOn() ? answer::onGetServerTimeSuccess(deviceTime()) : answer::onGetServerTimeFail();
}

void sendActivities()
{
    isNetworkOn() ? answer::onGetActivityInfoSuccess(activityListAt(deviceTime())) : answer::onGetActivityInfoFail();
}

/// A backend on this computer, whose clock is the device's. It answers every request once, and fails each while the
/// network is off.
class Backend : public Service {
public:
    explicit Backend(DesktopHost& host)
    {
        using hostClass::backend;
        host.offer(backend, "initData", [this](const std::string& player) { start(player); });
        host.offer(backend, "getServerTime", sendTime);
        host.offer(backend, "getActivityInfo", sendActivities);
        host.offer(backend, "saveRusKavenPlayerInfo", [this](const std::string& json) { save(json); });
        host.offer(backend, "getLeaderboard", [this](const std::string& name, const std::string&) { sendBoard(name); });
        host.offer(backend, "loginServer", [this] { logIn(); });
        host.offer(backend, "logoutServer", [this] { logOut(); });
        host.offer(backend, "deleteAccount", [this] { deleteAccount(); });
        // Rank rewards are settled by the game itself.
        host.offer(backend, "getLeaderboardSettlementRecords", [] { answer::onLeaderboardSettlementRecords("[]"); });
        host.ignore<std::string>(backend, "confirmLeaderboardSettlementRecords");
    }

private:
    /// False while offline. A device that the backend does not know gets its player id here.
    bool connect()
    {
        if (!isNetworkOn()) return false;
        if (mRecords.hasPlayer(mPlayer)) return true;
        const std::string added = mRecords.addPlayer();
        if (!added.empty()) switchTo(added);
        return !added.empty();
    }

    void switchTo(const std::string& player)
    {
        mPlayer = player;
        answer::setRusKavenPlayerID(player);
    }

    void start(const std::string& player)
    {
        mPlayer = player;
        connect() ? answer::onInitDataSuccess() : answer::onInitDataFail();
    }

    void save(const std::string& json)
    {
        const bool saved = connect() && mRecords.save(mPlayer, Json::parse(json), deviceTime(), true);
        saved ? answer::onSavePlayerInfoSuccess() : answer::onSavePlayerInfoFail();
    }

    void sendBoard(const std::string& name)
    {
        const auto competition = findCompetition(name, deviceTime());
        if (!competition || !connect()) return answer::onLeaderboardFinish(std::nullopt, std::nullopt);
        answer::onLeaderboardFinish(name, mRecords.board(*competition));
    }

    /// A copy overwrites the device's balances, so the device's own player must never get an older one back.
    /// This has passed no fair-play check, and so stays off the boards.
    bool catchUp()
    {
        const Json current = Json::parse(answer::generateGameDataJSONString());
        return connect() && mRecords.save(mPlayer, current, deviceTime(), false);
    }

    void logIn()
    {
        if (native::login::getLoginUid().empty() || !catchUp()) return answer::onLoginServerFail();
        const BackendRecords::Account known = mRecords.findAccount(accountName());
        const std::string player = known.player.empty() ? mPlayer : known.player;
        if (!mRecords.logIn(accountName(), player, mPlayer)) return answer::onLoginServerFail();
        switchTo(player);
        // The game never uploads this flag; the first such login is the one that paid.
        const bool rewardPaid = provider() == BFLoginType::Facebook && known.logins > 0;
        answer::onLoginServerSuccess(mRecords.copyOf(player, deviceTime(), rewardPaid));
    }

    void logOut()
    {
        if (!catchUp()) return answer::onLogoutServerFail();
        answer::onLogoutServerSuccess(mRecords.copyOf(mPlayer, deviceTime(), false));
    }

    void deleteAccount()
    {
        const bool deleted = isNetworkOn() && mRecords.removeAccount(accountName());
        deleted ? answer::onDeleteAccountSuccess() : answer::onDeleteAccountFail();
    }

    BackendRecords mRecords;
    std::string mPlayer;
};

} // namespace

std::unique_ptr<Service> startBackend(DesktopHost& host)
{
    return std::make_unique<Backend>(host);
}

} // namespace kestrune::desktop
