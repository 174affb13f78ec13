#pragma once

#include "engine/core/node.h"

#include <span>
#include <variant>

namespace kestrune {

/// Gathers what the player does between frames and hands it to the scene's listeners, front to back.
/// Points are design points.
class Input {
public:
    using Roots = std::span<Node* const>;

    void touchDown(int finger, Vec2 location);
    void touchMove(int finger, Vec2 location);
    /// Lifts the finger where it last was.
    void touchUp(int finger);
    void cancelAllTouches();
    void wheel(Vec2 location, float notches);
    void keyDown(Key key);
    void keyUp(Key key);
    void type(std::string utf8);

    /// Set by an edit box while it has the keyboard; the window then sends text.
    void setTakingText(bool taking) { mTakingText = taking; }
    bool isTakingText() const { return mTakingText; }

    /// `roots` are the trees that listen, the front-most first; null ones are passed over.
    void dispatch(Roots roots);

private:
    struct FingerEvent {
        enum class Phase { Down, Move, Up, CancelAll } phase;
        int finger = 0;
        Vec2 location;
    };
    struct WheelEvent {
        Vec2 location;
        float notches;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };
    struct Claim {
        Weak<Node> node;
        std::weak_ptr<TouchListener> listener;
        unsigned exitCount;
    };
    struct Gesture {
        Touch touch;
        std::vector<Claim> claims;
    };
    using TouchHandler = std::function<void(const Touch&)> TouchListener::*;

    void handle(Roots roots, const FingerEvent& event);
    void handle(Roots roots, const WheelEvent& event);
    void handle(Roots roots, const KeyEvent& event);
    void handle(Roots roots, const std::string& text);
    void begin(Roots roots, int finger, Vec2 location);
    void finish(int finger, TouchHandler handler);
    static void tell(const Gesture& gesture, TouchHandler handler);

    std::vector<std::variant<FingerEvent, WheelEvent, KeyEvent, std::string>> mEvents;
    std::vector<Gesture> mGestures;
    bool mTakingText = false;
};

} // namespace kestrune
