#pragma once

#include <functional>
#include <utility>

namespace kestrune {

/// A callback parked until an answer comes. It runs at most once, so a late or repeated answer does nothing.
template <typename... Args>
class CallbackSlot {
public:
    using Callback = std::function<void(Args...)>;

    /// Replaces whatever is still parked.
    void park(Callback callback) { mCallback = std::move(callback); }
    void clear() { mCallback = nullptr; }
    bool isFilled() const { return static_cast<bool>(mCallback); }
    Callback take() { return std::exchange(mCallback, nullptr); }

    /// The slot is empty by the time the callback runs, so the callback may park the next one.
    void run(Args... args)
    {
        if (const Callback callback = take()) callback(std::forward<Args>(args)...);
    }

private:
    Callback mCallback;
};

} // namespace kestrune
