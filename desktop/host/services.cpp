#include "desktop/host/services.h"

namespace kestrune::desktop {

Services startServices(DesktopHost& host)
{
    offerAnalytics(host);
    offerRemoteConfig(host);
    Services services;
    return services;
}

} // namespace kestrune::desktop
