/*
 * Asks the host for settings by key and falls back on the caller's default when tryAsk() has no
 * value.
 */
#include "game/platform/remote_config_library.h"

#include "game/platform/host_classes.h"

namespace kestrune {

RemoteConfigLibrary::RemoteConfigLibrary() : HostClass(hostClass::remoteConfig) {}

RemoteConfigLibrary* RemoteConfigLibrary::getInstance()
{
    static RemoteConfigLibrary instance;
    return &instance;
}

std::string RemoteConfigLibrary::getString(std::string_view key, std::string defaultValue) const
{
    // The default is moved, which spares a copy. An empty string from the host is still a value
    // and wins over it.
    return tryAsk<std::string>("getString", key).value_or(std::move(defaultValue));
}

bool RemoteConfigLibrary::getBoolean(std::string_view key, bool defaultValue) const
{
    return tryAsk<bool>("getBoolean", key).value_or(defaultValue);
}

} // namespace kestrune
