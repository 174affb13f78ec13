/*
 * Forwards each call by name to the host's event-analytics class, which does the actual work.
 */
#include "game/platform/event_analytics.h"

#include "engine/io/settings.h"
#include "game/platform/host_classes.h"

namespace kestrune {
namespace {

const Setting appIdSetting{"analytics_app_id", "", "the event analytics' project id, 32 hexadecimal digits"};
const Setting receiverSetting{"analytics_url", "", "the event analytics' receiver address"};

} // namespace

EventAnalytics::EventAnalytics() : HostClass(hostClass::eventAnalytics) {}

EventAnalytics* EventAnalytics::getInstance()
{
    static EventAnalytics instance;
    return &instance;
}

void EventAnalytics::init() const
{
    // The settings are read at this call, not when the instance is made, so they must be in place
    // before it.
    call("init", appIdSetting.value(), receiverSetting.value());
}

std::string EventAnalytics::getDeviceId() const
{
    return ask<std::string>("getDeviceId");
}

void EventAnalytics::track(std::string_view name, std::string_view properties) const
{
    // The text goes on as it is; nothing here checks that `properties` is valid JSON.
    call("track", name, properties);
}

void EventAnalytics::setUserProperties(std::string_view properties) const
{
    call("setUserProperties", properties);
}

} // namespace kestrune
