#pragma once

#include <mutex>
#include <utility>

namespace kestrune {

/// A copy of a main-thread value, for natives that must answer at once on whichever thread calls them.
template <typename T>
class Published {
public:
    void set(T value)
    {
        const std::lock_guard lock(mMutex);
        mValue = std::move(value);
    }

    T get() const
    {
        const std::lock_guard lock(mMutex);
        return mValue;
    }

private:
    mutable std::mutex mMutex;
    T mValue{};
};

} // namespace kestrune
