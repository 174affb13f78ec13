/*
 * Passes events and user properties to the host as text, by method name, and keeps no state of its
 * own between calls.
 */
#include "game/platform/firebase_analytics_service.h"

#include "game/platform/host_classes.h"

namespace kestrune {

FirebaseAnalyticsService::FirebaseAnalyticsService() : HostClass(hostClass::analytics) {}

FirebaseAnalyticsService* FirebaseAnalyticsService::getInstance()
{
    static FirebaseAnalyticsService instance;
    return &instance;
}

void FirebaseAnalyticsService::trackEvent(std::string_view name) const
{
    call("trackEvent", name);
}

void FirebaseAnalyticsService::trackSingleEvent(std::string_view name, std::string_view param,
                                                std::string_view value) const
{
    call("trackSingleEvent", name, param, value);
}

void FirebaseAnalyticsService::trackMultiEvent(std::string_view name, std::string_view params,
                                               std::string_view values) const
{
    // Names and values pair up by position, so "level;song" with "3;12" means level 3 and song 12.
    // The lengths are not compared here.
    call("trackMultiEvent", name, params, values);
}

void FirebaseAnalyticsService::trackMultiEventWithSplitStr(std::string_view name, std::string_view params,
                                                           std::string_view values, std::string_view separator) const
{
    // Calls the same host method name as `trackMultiEvent`, told apart by the fourth argument. It
    // suits values that may contain ';' themselves.
    call("trackMultiEvent", name, params, values, separator);
}

void FirebaseAnalyticsService::setUserProperty(std::string_view name, std::string_view value) const
{
    call("setUserProperty", name, value);
}

} // namespace kestrune
