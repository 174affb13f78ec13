#include "engine/core/scheduler.h"

#include "engine/core/node.h"

#include <cmath>

namespace kestrune {
namespace {

struct Scheduler {
    std::vector<std::shared_ptr<Timer>> timers;
    std::vector<std::shared_ptr<RunningAction>> actions;
};

Scheduler& scheduler()
{
    static Scheduler& instance = *new Scheduler; // outlives the singletons whose timers it holds
    return instance;
}

void advance(RunningAction& action, float seconds)
{
    if (!action.target || !action.target->isRunning()) return;
    const Ref<Node> target = action.target;
    if (action.run->advance({*target, action.target}, seconds)) action.target = nullptr;
}

void advance(Timer& timer, float seconds)
{
    if (!timer.owner || !timer.owner->isTimeRunning()) return;
    timer.sinceLastFiring += seconds;
    timer.remaining -= seconds;
    if (timer.remaining > timeTolerance) return;

    // The overshoot counts towards the next firing, so a seconds timer keeps time; missed firings are not made up.
    timer.remaining = timer.interval > 0 ? timer.interval + std::fmod(timer.remaining, timer.interval) : 0;
    const Ref<Object> owner = timer.owner;
    if (timer.timesLeft > 0 && --timer.timesLeft == 0) timer.owner = nullptr;
    timer.tick(static_cast<float>(std::exchange(timer.sinceLastFiring, 0)));
}

/// Dropping a callback can free its captures, whose destructors may start new work: take the finished out first.
template <typename Item, typename IsLive>
void dropFinished(std::vector<std::shared_ptr<Item>>& items, IsLive isLive)
{
    std::vector<std::shared_ptr<Item>> finished;
    for (auto& item : items)
        if (!isLive(*item)) finished.push_back(std::move(item));
    std::erase(items, nullptr);
}

} // namespace

void startTimer(std::shared_ptr<Timer> timer)
{
    scheduler().timers.push_back(std::move(timer));
}

void startAction(std::shared_ptr<RunningAction> action)
{
    scheduler().actions.push_back(std::move(action));
}

void advanceScheduler(float seconds)
{
    auto& [timers, actions] = scheduler();
    const std::size_t actionCount = actions.size();
    const std::size_t timerCount = timers.size();
    for (std::size_t i = 0; i < actionCount; ++i)
        advance(*actions[i], seconds);
    for (const bool updates : {true, false})
        for (std::size_t i = 0; i < timerCount; ++i)
            if (timers[i]->isUpdate == updates) advance(*timers[i], seconds);

    dropFinished(actions, [](const RunningAction& action) { return action.target != nullptr; });
    dropFinished(timers, [](const Timer& timer) { return timer.owner != nullptr; });
}

} // namespace kestrune
