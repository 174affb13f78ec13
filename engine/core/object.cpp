/*
 * Implements reference counting, the release pool and the owner's side of timers. A Timer is
 * shared between its object and the scheduler, and a null owner marks it as stopped. Either side
 * can thus end a timer while the other still holds it, and a tick may unschedule itself as it
 * runs.
 */
#include "engine/core/object.h"

#include "engine/core/scheduler.h"

#include <algorithm>

namespace kestrune {
namespace {

// The leading control character keeps this key apart from callers' plain text keys.
constexpr std::string_view updateKey = "\1update";

std::vector<Object*>& releasePool()
{
    static auto& pool = *new std::vector<Object*>;
    return pool;
}

} // namespace

Object::Object() = default;

Object::~Object()
{
    // Repeated here for objects that end without release, such as local variables.
    if (mLifeline) *mLifeline = nullptr;
    unscheduleAll();
}

void Object::release()
{
    if (--mReferences > 0) return;
    if (mLifeline) *mLifeline = nullptr; // before any destructor runs, so that none is reached half gone
    mReferences = 1;                     // a destructor may hold the object for a moment
    delete this;
}

void Object::releaseLater()
{
    // Each entry stands for one reference, so an object handed in twice is released twice.
    releasePool().push_back(this);
}

void drainReleasePool()
{
    // The pool is emptied before the loop, as a destructor may add to it; such late entries go in
    // the next round.
    while (!releasePool().empty())
        for (Object* object : std::exchange(releasePool(), {}))
            object->release();
}

const std::shared_ptr<Object*>& Object::lifeline()
{
    if (!mLifeline) mLifeline = std::make_shared<Object*>(this);
    return mLifeline;
}

void Object::schedule(std::string_view key, float interval, std::function<void(float)> tick, TimerOptions options)
{
    unschedule(key);
    // Zero times still stops the earlier timer of that key.
    if (options.times == 0) return;
    mTimers.push_back(std::make_shared<Timer>(Timer{.owner = this,
                                                    .key = std::string(key),
                                                    .tick = std::move(tick),
                                                    .interval = interval,
                                                    .remaining = options.delay < 0 ? interval : options.delay,
                                                    .timesLeft = options.times,
                                                    .isUpdate = key == updateKey}));
    startTimer(mTimers.back());
}

void Object::scheduleOnce(std::string_view key, float delay, std::function<void()> callback)
{
    schedule(key, delay, [callback = std::move(callback)](float) { callback(); }, {.times = 1});
}

void Object::unschedule(std::string_view key)
{
    for (const auto& timer : mTimers)
        if (timer->key == key) timer->owner = nullptr;
    // This also sweeps out timers of other keys that have run out by themselves.
    std::erase_if(mTimers, [](const auto& timer) { return !timer->owner; });
}

void Object::unscheduleAll()
{
    for (const auto& timer : std::exchange(mTimers, {}))
        timer->owner = nullptr;
}

bool Object::isScheduled(std::string_view key) const
{
    // A timer that has fired its last time stays in the list with a null owner, so the key alone
    // isn't enough.
    return std::ranges::any_of(mTimers, [key](const auto& timer) { return timer->owner && timer->key == key; });
}

void Object::scheduleUpdate()
{
    if (!isScheduled(updateKey)) schedule(updateKey, 0, [this](float seconds) { update(seconds); });
}

void Object::unscheduleUpdate()
{
    unschedule(updateKey);
}

} // namespace kestrune
