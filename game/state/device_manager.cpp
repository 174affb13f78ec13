/*
 * Passes memory queries on to the host's device library and keeps the low-memory verdict in the
 * shared instance.
 */
#include "game/state/device_manager.h"

#include "game/platform/device_library.h"

namespace kestrune {

DeviceManager* DeviceManager::getInstance()
{
    static DeviceManager instance;
    return &instance;
}

std::int64_t DeviceManager::getTotalMemory() const
{
    return DeviceLibrary::getInstance()->getTotalMemory().value_or(0);
}

std::int64_t DeviceManager::getMemoryFree() const
{
    return DeviceLibrary::getInstance()->getMemoryFree().value_or(0);
}

bool DeviceManager::isLowMemoryDevice()
{
    constexpr std::int64_t lowMemoryMegabytes = 1000;
    // An unknown total arrives as 0 and so counts as low memory. That verdict too is kept.
    if (!mLowMemory) mLowMemory = getTotalMemory() <= lowMemoryMegabytes;
    return *mLowMemory;
}

} // namespace kestrune
