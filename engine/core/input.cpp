/*
 * Queues what the window reports and replays it in order when dispatch is called. A press asks the
 * touch listeners from front to back, and those that claim it are kept in a gesture, which
 * receives the moves and the release without another search. Wheel, key and text events search the
 * trees afresh. Handlers may change the tree while they run, so each walk goes over a list of held
 * nodes gathered beforehand.
 */
#include "engine/core/input.h"

#include <algorithm>

namespace kestrune {
namespace {

// Walks the reverse of the drawing order, so that what is drawn last hears first. It relies on
// children being sorted by depth: with depths -1, 0 and 2 the order is 2, 0, the node itself, -1.
void collectListening(Node& node, std::vector<Ref<Node>>& found)
{
    const auto& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getDepth() >= 0; ++child)
        collectListening(**child, found);
    if (node.getTouchListener() || node.getKeyListener()) found.emplace_back(&node);
    for (; child != children.rend(); ++child)
        collectListening(**child, found);
}

std::vector<Ref<Node>> listeningFrontToBack(Input::Roots roots)
{
    std::vector<Ref<Node>> found;
    for (Node* root : roots)
        if (root) collectListening(*root, found);
    return found;
}

template <typename Tell>
void tellKeyListeners(Input::Roots roots, Tell tell)
{
    for (const auto& node : listeningFrontToBack(roots)) {
        // A copy of the shared pointer, so the listener survives a handler that removes or
        // replaces it.
        const auto listener = node->getKeyListener();
        // The list was made before any handler ran, so an earlier one may have taken this node out
        // of the scene.
        if (!listener || !node->isRunning()) continue;
        tell(*listener);
        if (listener->swallows) return;
    }
}

} // namespace

void Input::touchDown(int finger, Vec2 location)
{
    mEvents.emplace_back(FingerEvent{FingerEvent::Phase::Down, finger, location});
}

void Input::touchMove(int finger, Vec2 location)
{
    // Looks for this finger's latest waiting event. Moves to x 1, 2 and 3 between two dispatches
    // thus become one move to 3, while a move after a press stays separate, so the press keeps its
    // own place.
    for (auto event = mEvents.rbegin(); event != mEvents.rend(); ++event) {
        auto* last = std::get_if<FingerEvent>(&*event);
        if (!last || last->finger != finger) continue;
        if (last->phase != FingerEvent::Phase::Move) break;
        last->location = location;
        return;
    }
    mEvents.emplace_back(FingerEvent{FingerEvent::Phase::Move, finger, location});
}

void Input::touchUp(int finger)
{
    mEvents.emplace_back(FingerEvent{FingerEvent::Phase::Up, finger});
}

void Input::cancelAllTouches()
{
    mEvents.emplace_back(FingerEvent{FingerEvent::Phase::CancelAll});
}

void Input::wheel(Vec2 location, float notches)
{
    mEvents.emplace_back(WheelEvent{location, notches});
}

void Input::keyDown(Key key)
{
    mEvents.emplace_back(KeyEvent{key, true});
}

void Input::keyUp(Key key)
{
    mEvents.emplace_back(KeyEvent{key, false});
}

void Input::type(std::string utf8)
{
    mEvents.emplace_back(std::move(utf8));
}

void Input::dispatch(Roots roots)
{
    // The queue is emptied first, so events that a handler adds wait for the next dispatch and
    // leave this loop undisturbed.
    for (const auto& event : std::exchange(mEvents, {}))
        std::visit([&](const auto& each) { handle(roots, each); }, event);
}

void Input::handle(Roots roots, const FingerEvent& event)
{
    switch (event.phase) {
    case FingerEvent::Phase::Down: return begin(roots, event.finger, event.location);
    case FingerEvent::Phase::Up: return finish(event.finger, &TouchListener::ended);
    case FingerEvent::Phase::Move:
        for (Gesture& gesture : mGestures) {
            if (gesture.touch.id != event.finger) continue;
            // The old location becomes the previous one: going from x 10 to 14 gives a delta of 4.
            gesture.touch.previous = std::exchange(gesture.touch.location, event.location);
            tell(gesture, &TouchListener::moved);
        }
        return;
    case FingerEvent::Phase::CancelAll:
        for (const Gesture& gesture : std::exchange(mGestures, {}))
            tell(gesture, &TouchListener::cancelled);
    }
}

void Input::begin(Roots roots, int finger, Vec2 location)
{
    finish(finger, &TouchListener::cancelled); // its release was lost
    Gesture gesture{{finger, location, location, location}};
    for (const auto& node : listeningFrontToBack(roots)) {
        const auto listener = node->getTouchListener();
        if (!listener || !node->isRunning()) continue;
        // Read before the handler runs: if began takes the node out of the scene, the count no
        // longer matches and the claim is void from the start.
        const unsigned exitCount = node->getExitCount();
        if (listener->began && !listener->began(gesture.touch)) continue;
        gesture.claims.push_back({node.get(), listener, exitCount});
        if (listener->swallows) break;
    }
    mGestures.push_back(std::move(gesture));
}

void Input::finish(int finger, TouchHandler handler)
{
    const auto found = std::ranges::find(mGestures, finger, [](const Gesture& gesture) { return gesture.touch.id; });
    if (found == mGestures.end()) return;
    // Taken out of the list before anyone is told, so the finger has no open gesture while the
    // handlers run.
    const Gesture gesture = std::move(*found);
    mGestures.erase(found);
    tell(gesture, handler);
}

void Input::tell(const Gesture& gesture, TouchHandler handler)
{
    for (const Claim& claim : gesture.claims) {
        const Ref<Node> node = claim.node.get();
        const auto listener = claim.listener.lock();
        // A claim lapses when its node or listener is gone, and also when the node has left the
        // scene and come back, as the exit count has then grown.
        if (!node || !listener || node->getExitCount() != claim.exitCount) continue;
        if (const auto callback = (*listener).*handler) callback(gesture.touch);
    }
}

void Input::handle(Roots roots, const WheelEvent& event)
{
    for (const auto& node : listeningFrontToBack(roots)) {
        const auto listener = node->getTouchListener();
        if (!listener) continue;
        // Without a wheel handler, a mask stops the wheel; with one, the handler's answer alone
        // decides.
        const bool isMask = !listener->began && listener->swallows;
        if (listener->wheeled ? listener->wheeled(event.location, event.notches) : isMask) return;
    }
}

void Input::handle(Roots roots, const KeyEvent& event)
{
    tellKeyListeners(roots, [&](const KeyListener& listener) {
        if (const auto& handler = event.down ? listener.pressed : listener.released) handler(event.key);
    });
}

void Input::handle(Roots roots, const std::string& text)
{
    tellKeyListeners(roots, [&](const KeyListener& listener) {
        if (listener.typed) listener.typed(text);
    });
}

} // namespace kestrune
