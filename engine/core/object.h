#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrune {

struct Timer;

struct TimerOptions {
    int times = -1;   ///< how often it fires; negative for ever
    float delay = -1; ///< seconds until the first firing; negative for one interval
};

/// A reference-counted object with timers. It starts with one reference, which `make` hands to the release pool;
/// a singleton or a local variable simply keeps it. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The second step of `make`, where virtual calls work. Answering false makes `make` answer null.
    virtual bool init() { return true; }

    void retain() { ++mReferences; }
    void release();
    /// Hands one reference to the release pool, which lets go of it at the end of the frame.
    void releaseLater();

    /// Starts a timer, or restarts the live one of that key. `tick` gets the seconds since it last fired.
    void schedule(std::string_view key, float interval, std::function<void(float)> tick, TimerOptions options = {});
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);
    /// Stops every timer and the per-frame update.
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;

    /// Has `update` called every frame, before that frame's timers.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// While false, timers and updates wait.
    virtual bool isTimeRunning() const { return true; }

    /// What weak handles share: it points here until the object goes.
    const std::shared_ptr<Object*>& lifeline();

private:
    int mReferences = 1;
    std::shared_ptr<Object*> mLifeline;
    std::vector<std::shared_ptr<Timer>> mTimers;
};

/// Lets go of everything in the release pool. The director does so at the end of each frame.
void drainReleasePool();

/// Creates an object that lives to the end of the frame, and longer if a parent or a `Ref` takes it.
template <typename T, typename... Args>
T* make(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    object->releaseLater();
    return static_cast<Object*>(object)->init() ? object : nullptr;
}

/// Keeps an object alive.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : mObject(object)
    {
        if (mObject) mObject->retain();
    }
    Ref(const Ref& other) : Ref(other.mObject) {}
    Ref(Ref&& other) noexcept : mObject(std::exchange(other.mObject, nullptr)) {}
    Ref& operator=(Ref other) noexcept
    {
        std::swap(mObject, other.mObject);
        return *this;
    }
    ~Ref()
    {
        if (mObject) mObject->release();
    }

    T* get() const { return mObject; }
    T* operator->() const { return mObject; }
    operator T*() const { return mObject; }

private:
    T* mObject = nullptr;
};

/// Reads as null once its object has been freed. Use it for late answers and for children that get removed.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : mLifeline(object ? object->lifeline() : nullptr), mObject(object) {}

    T* get() const { return mLifeline && *mLifeline ? mObject : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    std::shared_ptr<Object*> mLifeline;
    T* mObject = nullptr;
};

/// Wraps a callback so that it does nothing once `owner` has been freed.
template <typename Callback>
auto whileAlive(Object& owner, Callback callback)
{
    return [owner = Weak<Object>(&owner), callback = std::move(callback)](auto&&... args) {
        if (const Ref<Object> held = owner.get()) callback(std::forward<decltype(args)>(args)...);
    };
}

} // namespace kestrune
