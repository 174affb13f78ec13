/*
 * Plays the part of the player's fingers and keys by feeding the director's input. The finger
 * calls only queue or pass on a touch and run no frames, while taps, drags, the back key and
 * typing run frames themselves, so that the game has reacted by the time they return.
 */
#include "engine/core/director.h"
#include "engine/core/input.h"
#include "tools/drive/driver.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

/// Apart from the small numbers that scripts give their own fingers.
constexpr int tapFinger = 1000;
// At 60 frames a second this is 6 frames, so a tap takes 7 with the one it is held for.
constexpr double settleSeconds = 0.1;

void press(Key key)
{
    director().getInput().keyDown(key);
    director().getInput().keyUp(key);
}

} // namespace

void Driver::tap(Vec2 point)
{
    down(tapFinger, point);
    frame();
    up(tapFinger);
    wait(settleSeconds);
}

bool Driver::tap(const Node* node)
{
    // A refusal runs no frames. The overloads below rely on that: they try node after node from
    // one list, and stop at the first touch, whose frames may remove the others.
    if (!node || !node->isRunning()) return false;
    const Vec2 centre = node->getWorldBox().centre();
    if (!Rect{{}, windowSize()}.contains(centre) || !node->isShownAt(centre)) return false;
    tap(centre);
    return true;
}

bool Driver::tap(std::string_view target)
{
    // An empty target would match every node in findAll, so it is turned down first.
    return !target.empty() && std::ranges::any_of(findAll(target), [this](const Node* node) { return tap(node); });
}

bool Driver::tapText(std::string_view text)
{
    return std::ranges::any_of(findAll(), [&](const Node* node) { return textOf(*node) == text && tap(node); });
}

void Driver::drag(Vec2 from, Vec2 to, double seconds)
{
    down(tapFinger, from);
    frame();
    // 0.3 s at 60 frames a second makes 18 steps; at least one is kept, so that even a drag of no
    // length in time reaches its end.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / frameSeconds())));
    for (int step = 1; step <= steps; ++step) {
        move(tapFinger, from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
        frame();
    }
    up(tapFinger);
    wait(settleSeconds);
}

void Driver::down(int finger, Vec2 point)
{
    director().getInput().touchDown(finger, point);
}

void Driver::move(int finger, Vec2 point)
{
    director().getInput().touchMove(finger, point);
}

void Driver::up(int finger)
{
    director().getInput().touchUp(finger);
}

void Driver::back()
{
    press(Key::Back);
    wait(settleSeconds);
}

void Driver::type(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t plain = std::min(text.find_first_of("\n\b"), text.size());
        if (plain > 0)
            director().getInput().type(std::string(text.substr(0, plain)));
        else
            press(text.front() == '\n' ? Key::Enter : Key::Backspace);
        // "ab\nc" goes in as "ab", Enter, "c". A key found at the front has plain at 0, and must
        // still use up one character or the loop would not end.
        text.remove_prefix(std::max<std::size_t>(plain, 1));
    }
    wait(settleSeconds);
}

} // namespace kestrune
