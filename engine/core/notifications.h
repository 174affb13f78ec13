#pragma once

#include "engine/core/object.h"

namespace kestrune {

struct Observer;

/// Calls the observers of `name` now, in order of registration.
void notify(std::string_view name, Object* payload = nullptr);

/// An owner's observers. They end with it.
class Subscriptions {
public:
    Subscriptions();
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions();

    /// Observing a name again replaces the earlier callback, so a node may subscribe each time it enters.
    void on(std::string_view name, std::function<void()> callback);
    /// The payload may be null.
    void on(std::string_view name, std::function<void(Object*)> callback);
    /// Hears only posts that carry a `Payload`.
    template <typename Payload>
    void on(std::string_view name, std::function<void(Payload&)> callback)
    {
        on(name, [callback = std::move(callback)](Object* payload) {
            if (auto* typed = dynamic_cast<Payload*>(payload)) callback(*typed);
        });
    }
    void off(std::string_view name);
    void clear();

private:
    std::vector<std::shared_ptr<Observer>> mObservers;
};

} // namespace kestrune
