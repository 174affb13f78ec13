#pragma once

namespace kestrune::desktop {

class Session;
class Window;

/// Told of each frame as the loop runs it, to measure the loop a player runs from inside it.
class FrameWatcher {
public:
    virtual ~FrameWatcher() = default;
    /// Before the frame takes the events that came since the last one.
    virtual void frameBegins() = 0;
    /// As soon as the frame is in the window.
    virtual void frameShown() = 0;
    /// Its work done, before the loop sleeps until the next frame is due.
    virtual void frameEnds() = 0;
};

/// The time that the loop reads and waits on: the machine's own, or one that a test moves.
class LoopClock {
public:
    virtual ~LoopClock() = default;
    /// In seconds, as `monotonicSeconds`.
    virtual double now() = 0;
    virtual void sleepUntil(double seconds) = 0;
};

/// Runs a launched session in real time, with sound, until the window is closed or the game ends itself. Without a
/// clock, on the machine's own.
void runFrameLoop(Session& session, Window& window, FrameWatcher* watcher = nullptr, LoopClock* clock = nullptr);

} // namespace kestrune::desktop
