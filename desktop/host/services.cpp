/*
 * Makes the host's offers and starts its services; keep the returned list, since the music
 * folder's offers point into it.
 */
#include "desktop/host/services.h"

namespace kestrune::desktop {

Services startServices(DesktopHost& host)
{
    offerAnalytics(host);
    offerDevice(host);
    offerLogin(host);
    offerRemoteConfig(host);
    Services services;
    for (const auto start : {startAds, startBackend, startBilling, startMusicFolder})
        services.push_back(start(host));
    return services;
}

} // namespace kestrune::desktop
