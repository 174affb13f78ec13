#pragma once

#include "engine/host/host.h"

namespace kestrune {

/// The bridge to the host's device library. Sizes are megabytes; nothing when the host lacks the method.
class DeviceLibrary : public HostClass {
public:
    static DeviceLibrary* getInstance();

    std::optional<std::int64_t> getTotalMemory() const;
    std::optional<std::int64_t> getMemoryFree() const;
    /// Two letters, such as "de"; "TW" for traditional Chinese and "in" for Indonesian. Empty without the method.
    std::string getCurrentLanguage() const;

private:
    DeviceLibrary();
};

} // namespace kestrune
