#pragma once

#include "engine/host/host.h"

namespace kestrune {

/// The bridge to the host's analytics wrapper. It only carries text.
class FirebaseAnalyticsService : public HostClass {
public:
    static FirebaseAnalyticsService* getInstance();
    /// The loading scene's start-up hook; this platform needs none.
    void initData(std::string_view) const {}

    void trackEvent(std::string_view name) const;
    void trackSingleEvent(std::string_view name, std::string_view param, std::string_view value) const;
    /// `params` and `values` are lists joined with ';', in the same order.
    void trackMultiEvent(std::string_view name, std::string_view params, std::string_view values) const;
    void trackMultiEventWithSplitStr(std::string_view name, std::string_view params, std::string_view values,
                                     std::string_view separator) const;
    void setUserProperty(std::string_view name, std::string_view value) const;
    /// A second event channel, which this platform does not have.
    void trackEventAF(std::string_view) const {}

private:
    FirebaseAnalyticsService();
};

} // namespace kestrune
