#include "desktop/host/desktop_host.h"

#include "desktop/host/services.h"

namespace kestrune::desktop {

DesktopHost::DesktopHost()
{
    mServices = startServices(*this);
    setHost(this);
}

DesktopHost::~DesktopHost()
{
    if (currentHost() == this) setHost(nullptr);
}

std::optional<HostValue> DesktopHost::call(const HostCall& call)
{
    if (mRecording) mCalls.push_back(call);
    const auto method = mMethods.find(keyOf(call));
    if (method == mMethods.end()) return std::nullopt;
    return method->second(call.args);
}

std::string DesktopHost::keyOf(const HostCall& call)
{
    return call.className + "." + call.method + call.signature();
}

} // namespace kestrune::desktop
