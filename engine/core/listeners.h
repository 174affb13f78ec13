#pragma once

#include "engine/core/geometry.h"

#include <functional>
#include <string_view>

namespace kestrune {

/// One finger, in design points of the window.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

/// An empty listener claims and swallows every touch, and stops the wheel too: that is a dialog's mask.
struct TouchListener {
    bool swallows = true;
    /// Answers whether it claims the finger; only then do the other handlers hear of it.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// The mouse wheel, in notches away from the player. Answers whether it was used.
    std::function<bool(Vec2 location, float notches)> wheeled;
};

enum class Key { Back = 6, Backspace = 7, Enter = 10, Menu = 18 };

struct KeyListener {
    bool swallows = false;
    std::function<void(Key)> pressed;
    std::function<void(Key)> released;
    std::function<void(std::string_view utf8)> typed;
};

} // namespace kestrune
