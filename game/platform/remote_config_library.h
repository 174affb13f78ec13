#pragma once

#include "engine/host/host.h"

namespace kestrune {

/// The bridge to the host's remote configuration. A default is used only when the host lacks the method.
class RemoteConfigLibrary : public HostClass {
public:
    static RemoteConfigLibrary* getInstance();

    std::string getString(std::string_view key, std::string defaultValue) const;
    bool getBoolean(std::string_view key, bool defaultValue) const;

private:
    RemoteConfigLibrary();
};

} // namespace kestrune
