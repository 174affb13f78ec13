#pragma once

#include <cstdint>
#include <optional>

namespace kestrune {

/// The device's memory, in megabytes. A host that cannot tell answers 0.
class DeviceManager {
public:
    static DeviceManager* getInstance();

    std::int64_t getTotalMemory() const;
    std::int64_t getMemoryFree() const;
    /// Such a device does without decorative effects. The host is asked once.
    bool isLowMemoryDevice();
    bool isNetworkConnected() const { return true; }

private:
    std::optional<bool> mLowMemory;
};

} // namespace kestrune
