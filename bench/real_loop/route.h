#pragma once

#include "bench/real_loop/frame_record.h"
#include "bench/real_loop/turns.h"
#include "engine/core/node.h"

#include <SDL.h>

#include <functional>
#include <string_view>

namespace kestrune {
namespace desktop {
class Window;
}

/// What a player does to the game in the window, frame by frame on the wall clock: it looks at the scene during its
/// turn, and its clicks, wheel turns and keys go to the window's event queue, which the next frame takes as it takes a
/// player's.
class Route {
public:
    Route(Turns& turns, FrameRecord& record, const desktop::Window& window)
        : mTurns(turns), mRecord(record), mWindow(window)
    {}

    // Time. False once the loop has stopped.
    bool frame();
    bool wait(double seconds);
    /// Frames until the condition holds; false when the time runs out first.
    bool until(const std::function<bool()>& condition, double seconds);
    /// Runs `each` at every frame for so long.
    bool during(double seconds, const std::function<void()>& each);
    /// Frames from now on are counted as that step.
    void step(const std::string& name) { mRecord.begin(mRecording ? name : ""); }
    /// Whether steps are counted at all: a long run keeps no record of its frames.
    void record(bool steps) { mRecording = steps; }

    // Looking: a target is a node's name or class, the front-most match first
    Node* find(std::string_view target) const;
    std::vector<Node*> findAll(std::string_view target = {}) const;
    std::string scene() const;

    // Acting, at design points
    void press(Vec2 point);
    void release(Vec2 point);
    /// Pressed in this frame and released in the next, then 0.1 s of frames.
    void click(Vec2 point);
    /// False, and no click, when the node is not where a click reaches it.
    bool click(const Node* node);
    bool click(std::string_view target);
    void wheel(Vec2 point, float notches);
    void key(SDL_Scancode key, bool down);
    void back();
    void quit();

private:
    SDL_Point pointerAt(Vec2 point) const;

    Turns& mTurns;
    FrameRecord& mRecord;
    const desktop::Window& mWindow;
    bool mRecording = true;
};

/// Whether a click at the node's middle reaches it.
bool isClickable(const Node& node);

} // namespace kestrune
