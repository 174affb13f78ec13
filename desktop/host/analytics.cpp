/*
 * Offers the calls of two host classes, analytics and eventAnalytics, and turns each event or user
 * property into a single log line. Only getDeviceId gives a value back to the game.
 */
#include "desktop/host/services.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/platform/host_classes.h"

namespace kestrune::desktop {
namespace {

using Text = const std::string&;

std::string newDeviceId()
{
    // Each draw is at most 15, which prints as f, so every pass adds exactly one character and the
    // id is always 16 long.
    constexpr int digits = 16;
    std::string id;
    for (int i = 0; i < digits; ++i)
        id += fmt::format("{:x}", randomInt(0, 15));
    return id;
}

void logEvent(Text name, Text params, Text values)
{
    logLine("analytics: {} {}={}", name, params, values);
}

} // namespace

// Events go to the log and nowhere else.
void offerAnalytics(DesktopHost& host)
{
    using hostClass::analytics, hostClass::eventAnalytics;
    host.offer(analytics, "trackEvent", [](Text name) { logLine("analytics: {}", name); });
    host.offer(analytics, "trackSingleEvent", logEvent);
    host.offer(analytics, "trackMultiEvent", logEvent);
    // The separator is dropped and the lists are logged still joined: buy with a,b and 1,2 gives
    // "buy a,b=1,2".
    host.offer(analytics, "trackMultiEvent",
               [](Text name, Text params, Text values, Text /*separator*/) { logEvent(name, params, values); });
    host.offer(analytics, "setUserProperty", [](Text name, Text value) { logEvent("user", name, value); });

    host.ignore<std::string, std::string>(eventAnalytics, "init");
    host.offer(eventAnalytics, "track", [](Text name, Text json) { logLine("analytics: {} {}", name, json); });
    host.offer(eventAnalytics, "setUserProperties", [](Text json) { logLine("analytics: user {}", json); });
    // The id lives inside the handler, which is mutable so that the first call can fill it in. It
    // is not stored, so another run draws a new one.
    host.offer(eventAnalytics, "getDeviceId", [id = std::string()]() mutable {
        if (id.empty()) id = newDeviceId();
        return id;
    });
}

} // namespace kestrune::desktop
