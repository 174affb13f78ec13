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

/// For a stepped clock: a song from the music folder is then measured in a fixed time of that clock, whatever it takes
/// in truth, so that the same commands give the same run.
void setMeasuringStepped(bool stepped);

} // namespace kestrune::desktop
