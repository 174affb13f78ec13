/*
 * Keeps one process-wide table from name to observers, which every Subscriptions object writes to
 * and notify reads. An Observer is shared between its owner's list and the table, and its gone
 * flag tells a notify already under way to pass it over.
 */
#include "engine/core/notifications.h"

#include <map>

namespace kestrune {

struct Observer {
    std::string name;
    std::function<void(Object*)> callback;
    bool gone = false;
};

namespace {

auto& observersByName()
{
    static auto& all = *new std::map<std::string, std::vector<std::shared_ptr<Observer>>, std::less<>>;
    return all;
}

void withdraw(const std::shared_ptr<Observer>& observer)
{
    // Set before the erase because a running notify iterates over its own copy of the list, which
    // the erase doesn't touch.
    observer->gone = true;
    std::erase(observersByName()[observer->name], observer);
}

} // namespace

void notify(std::string_view name, Object* payload)
{
    const auto found = observersByName().find(name);
    if (found == observersByName().end()) return;
    const Ref<Object> held = payload;
    // The copy lets a callback subscribe or unsubscribe without upsetting the loop; observers
    // added meanwhile miss this post.
    for (const auto& observer : std::vector(found->second))
        if (!observer->gone) observer->callback(payload);
}

Subscriptions::Subscriptions() = default;

Subscriptions::~Subscriptions()
{
    clear();
}

void Subscriptions::on(std::string_view name, std::function<void()> callback)
{
    on(name, [callback = std::move(callback)](Object*) { callback(); });
}

void Subscriptions::on(std::string_view name, std::function<void(Object*)> callback)
{
    // A replaced observer loses its place and moves to the back of the order.
    off(name);
    mObservers.push_back(std::make_shared<Observer>(Observer{std::string(name), std::move(callback)}));
    observersByName()[std::string(name)].push_back(mObservers.back());
}

void Subscriptions::off(std::string_view name)
{
    for (const auto& observer : mObservers)
        if (observer->name == name) withdraw(observer);
    std::erase_if(mObservers, [](const auto& observer) { return observer->gone; });
}

void Subscriptions::clear()
{
    for (const auto& observer : std::exchange(mObservers, {}))
        withdraw(observer);
}

} // namespace kestrune
