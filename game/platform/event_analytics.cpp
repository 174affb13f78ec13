#include "game/platform/event_analytics.h"

#include "game/platform/host_classes.h"

namespace kestrune {

EventAnalytics::EventAnalytics() : HostClass(hostClass::eventAnalytics) {}

EventAnalytics* EventAnalytics::getInstance()
{
    static EventAnalytics instance;
    return &instance;
}

std::string EventAnalytics::getDeviceId() const
{
    return ask<std::string>("getDeviceId");
}

void EventAnalytics::track(std::string_view name, std::string_view properties) const
{
    call("track", name, properties);
}

void EventAnalytics::setUserProperties(std::string_view properties) const
{
    call("setUserProperties", properties);
}

} // namespace kestrune
