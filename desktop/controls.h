#pragma once

#include "engine/core/geometry.h"

#include <cstdint>
#include <vector>

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;

namespace kestrune::desktop {

class Window;

/// Turns the mouse, a touch screen and the keyboard into the game's fingers and keys.
class Controls {
public:
    explicit Controls(const Window& window) : mWindow(window) {}

    void handle(const SDL_Event& event);
    /// Has the system send text only while an edit box wants it.
    void followEditBoxes();

private:
    void handleKey(const SDL_KeyboardEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    /// From fractions of the window, counted from its top-left corner.
    Vec2 toDesign(float x, float y) const;
    Vec2 pointerAt(int x, int y) const;

    const Window& mWindow;
    std::vector<std::int64_t> mScreenFingers; ///< the system's ids, by slot
};

} // namespace kestrune::desktop
