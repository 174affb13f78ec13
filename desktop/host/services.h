#pragma once

#include "desktop/host/desktop_host.h"

namespace kestrune::desktop {

using Services = std::vector<std::unique_ptr<Service>>;

/// Starts everything below. A new service is one more file, and one more line here and in services.cpp.
Services startServices(DesktopHost& host);

// A service that keeps no state only offers its methods.
void offerAnalytics(DesktopHost& host);
void offerDevice(DesktopHost& host);
void offerLogin(DesktopHost& host);
void offerRemoteConfig(DesktopHost& host);

std::unique_ptr<Service> startAds(DesktopHost& host);
std::unique_ptr<Service> startBackend(DesktopHost& host);
std::unique_ptr<Service> startBilling(DesktopHost& host);
std::unique_ptr<Service> startMusicFolder(DesktopHost& host);

} // namespace kestrune::desktop
