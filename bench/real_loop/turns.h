#pragma once

#include <condition_variable>
#include <mutex>

namespace kestrune {

/// The frame loop and the route that plays it take turns: at the start of each frame the route looks at the game and
/// acts, as a player would between two frames, while the loop waits; then the loop runs the frame while the route
/// waits. Only one of them touches the game at a time.
class Turns {
public:
    /// On the loop's thread, as a frame begins: returns once the route has had its turn.
    void giveTurn()
    {
        std::unique_lock lock(mMutex);
        if (mRouteDone) return;
        mRoutesTurn = true;
        mChanged.notify_all();
        mChanged.wait(lock, [this] { return !mRoutesTurn || mRouteDone; });
    }

    /// On the loop's thread, once it has stopped: the route's next wait returns false.
    void loopEnded()
    {
        const std::lock_guard lock(mMutex);
        mLoopDone = true;
        mChanged.notify_all();
    }

    /// On the route's thread: hands the turn back and waits for the next frame. False once the loop has stopped.
    bool nextFrame()
    {
        std::unique_lock lock(mMutex);
        mRoutesTurn = false;
        mChanged.notify_all();
        mChanged.wait(lock, [this] { return mRoutesTurn || mLoopDone; });
        return !mLoopDone;
    }

    /// On the route's thread, at its end: the loop goes on without waiting for it.
    void routeEnded()
    {
        const std::lock_guard lock(mMutex);
        mRouteDone = true;
        mChanged.notify_all();
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mRoutesTurn = false;
    bool mLoopDone = false;
    bool mRouteDone = false;
};

} // namespace kestrune
