/*
 * Asks the host by method name and turns a missing method into an empty optional or, for the
 * language, into empty text, so callers need no check of their own before asking.
 */
#include "game/platform/device_library.h"

#include "game/platform/host_classes.h"

namespace kestrune {

DeviceLibrary::DeviceLibrary() : HostClass(hostClass::device) {}

DeviceLibrary* DeviceLibrary::getInstance()
{
    static DeviceLibrary instance;
    return &instance;
}

std::optional<std::int64_t> DeviceLibrary::getTotalMemory() const
{
    return tryAsk<std::int64_t>("getTotalMemory");
}

std::optional<std::int64_t> DeviceLibrary::getMemoryFree() const
{
    return tryAsk<std::int64_t>("getMemoryFree");
}

std::string DeviceLibrary::getCurrentLanguage() const
{
    return tryAsk<std::string>("getCurrentLanguage").value_or("");
}

} // namespace kestrune
