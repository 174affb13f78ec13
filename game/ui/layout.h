#pragma once

// What a screen needs to read as a list of its pieces. exit_dialog.cpp is a small example.

#include "engine/core/director.h"
#include "game/ui/labels.h"
#include "game/ui/my_sprite.h"
#include "game/ui/pictures.h"
#include "game/ui/strings.h"

#include <span>

namespace kestrune {

/// How a node is set up as it is added. What is not given stays as it is; give the fields in this order.
struct Placement {
    static constexpr Vec2 asItIs{-1e9f, -1e9f};

    Vec2 at = asItIs;
    Vec2 anchor = asItIs;
    int depth = 0;
    std::string_view name;
    int tag = -1;
    Size size;
    float scale = 1;
    float rotation = 0;
    Colour colour;
    int opacity = 255;
    bool hidden = false;
    float maxWidth = 0; ///< see `shrinkToWidth`
};

void placeNode(Node& parent, Node& node, const Placement& placement);

/// Sets a node up, adds it and hands it back. A null node is passed through.
template <typename T>
T* place(Node& parent, T* node, const Placement& placement = {})
{
    if (node) placeNode(parent, *node, placement);
    return node;
}

/// Adds a dialog or an overlay to the running scene, if there is one.
template <typename T>
T* addToScene(T* node, int depth, std::string_view name = {})
{
    return runningScene() ? place(*runningScene(), node, {.depth = depth, .name = name}) : node;
}
/// A direct child of the running scene, or null.
Node* findInScene(std::string_view name);
void removeFromScene(std::string_view name);

/// Removes a node, if it is still there, and forgets it.
template <typename T>
void discard(Weak<T>& node)
{
    if (T* gone = std::exchange(node, nullptr)) gone->removeFromParent();
}

// Points in a node's own space.
inline Vec2 centre(const Node& node)
{
    return node.getContentSize().centre();
}
/// Where a small round badge (the doubling badge "x2", 54 points at `doublingBadgeScale`) stands on a button: on its
/// right end, past the widest caption that the button fits (0.84 of its width), so that it covers no word.
inline Vec2 badgeOnEnd(const Node& button)
{
    constexpr Vec2 fromRightMiddle{4, 7}; // points
    return button.getContentSize().at(1, 0.5f) + fromRightMiddle;
}
constexpr float doublingBadgeScale = 0.45f;

inline Vec2 perVec(const Node& node, float x, float y)
{
    return node.getContentSize().at(x, y);
}
inline Vec2 windowCentre()
{
    return windowSize().centre();
}

/// Scales a node down if it is wider. The game's labels remember the width for their next text.
void shrinkToWidth(Node& node, float width);
/// Cuts a label's text, ending it in "...", to as many characters as fit in `height`.
void cutToHeight(Label& label, float height);
/// Sets wrapped labels a point smaller at a time, to no less than `smallest`, until their heights add up to at most
/// `height`. Their lines then stay where they broke, or fewer.
void shrinkToHeight(std::span<Label* const> labels, float height, float smallest);
/// Cuts a label's text, ending it in "...", to as many characters as fit in `width` at its size.
void cutToWidth(Label& label, float width);
/// Sets two children side by side, `gap` apart, in the middle of their parent.
void alignCenterPosX(const Node& parent, Node& left, Node& right, float gap);

/// The text of a string key. With a box, lines wrap at its width and are centred unless told otherwise.
MultiLangLabelTTF* keyLabel(std::string_view key, float size);
MultiLangLabelTTF* keyLabel(std::string_view key, float size, Size box, HAlign hAlign = HAlign::Centre,
                            VAlign vAlign = VAlign::Top);
/// A literal text: a number, a name, a text that is translated already.
MySelfLabelTTF* textLabel(const std::string& text, float size);
MySelfLabelTTF* textLabel(const std::string& text, float size, Size box, HAlign hAlign = HAlign::Centre,
                          VAlign vAlign = VAlign::Top);
/// Writes a key's text on the middle of a button, no wider than fits.
MultiLangLabelTTF* addCaption(Node& button, std::string_view key, float size, Colour colour = colours::white,
                              std::string_view name = {});

/// A button whose touch area is `touchScale` times its picture.
MySprite* closeButton(std::string_view picture, ClickCallback callback, float touchScale = 2);
/// A button inside a vertical list: a drag that starts on it scrolls.
MySprite* listButton(std::string_view picture, ClickCallback callback, EClickEffect effect = EClickEffect::Shrink);

/// Keeps every touch, and the wheel, from what lies behind the node.
inline void swallowTouches(Node& node)
{
    node.setTouchListener({});
}
/// The mask "mBgLayer" of a modal dialog: it dims the window and swallows every touch.
NineSlice* addModalMask(Node& dialog, int opacity = 160);
/// Has a mask report the touches that end outside a panel.
void onTapOutside(Node& mask, Node& panel, std::function<void()> callback);

struct PopIn {
    float from = 0;
    float peak = 1.1f;
    float growSeconds = 0.1f;
    float settleSeconds = 0.1f;
};
/// Grows a panel past its size and lets it settle, then runs `then`.
void popIn(Node& panel, PopIn shape = {}, std::function<void()> then = {});
/// Runs `callback` after a while, unless the node is removed first. Unlike a timer it needs no key.
void after(Node& node, float seconds, std::function<void()> callback);

} // namespace kestrune
