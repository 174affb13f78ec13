/*
 * Routes each call from the game to the function a service offered under the same class, method
 * and signature, and can keep the latest calls for a later look.
 */
#include "desktop/host/desktop_host.h"

#include "desktop/host/services.h"

#include <iterator>

namespace kestrune::desktop {

DesktopHost::DesktopHost()
{
    mServices = startServices(*this);
    // The services have offered their methods by now, so the game never meets a half-filled table.
    setHost(this);
}

DesktopHost::~DesktopHost()
{
    // Another host may have taken over since, and must stay.
    if (currentHost() == this) setHost(nullptr);
}

std::optional<HostValue> DesktopHost::call(const HostCall& call)
{
    if (mRecording) mCalls.push_back(call);
    if (mCalls.size() > keptCalls) mCalls.pop_front();
    const auto method = mMethods.find(keyOf(call));
    if (method == mMethods.end()) return std::nullopt;
    return method->second(call.args);
}

std::vector<HostCall> DesktopHost::takeCalls()
{
    std::vector<HostCall> calls(std::make_move_iterator(mCalls.begin()), std::make_move_iterator(mCalls.end()));
    mCalls.clear();
    return calls;
}

std::string DesktopHost::keyOf(const HostCall& call)
{
    return call.className + "." + call.method + call.signature();
}

} // namespace kestrune::desktop
