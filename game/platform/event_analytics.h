#pragma once

#include "engine/host/host.h"

namespace kestrune {

/// The event-analytics channel, which also names the device. It is separate from `FirebaseAnalyticsService`.
class EventAnalytics : public HostClass {
public:
    static EventAnalytics* getInstance();

    /// Starts the channel with the settings `analytics_app_id` and `analytics_url`.
    void init() const;
    /// Empty when the host has no such channel.
    std::string getDeviceId() const;
    /// `properties` is the text of a JSON object.
    void track(std::string_view name, std::string_view properties) const;
    void setUserProperties(std::string_view properties) const;

private:
    EventAnalytics();
};

} // namespace kestrune
