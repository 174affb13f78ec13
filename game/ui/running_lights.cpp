#include "game/ui/running_lights.h"

#include "engine/graphics/box_clip.h"
#include "engine/graphics/clipping_node.h"
#include "game/ui/layout.h"

#include <array>

namespace kestrune {
namespace {

constexpr int edgeCount = 4;
constexpr int bottomEdge = 0;
constexpr int topEdge = 2;

/// One side of a rectangle, taken anticlockwise.
struct Edge {
    Vec2 start;
    Vec2 direction;
    float length;
    float rotation; ///< turns a picture that points right along the edge
};

std::array<Edge, edgeCount> edgesOf(Size size)
{
    return {{{size.at(0, 0), {1, 0}, size.width, 0},
             {size.at(1, 0), {0, 1}, size.height, -90},
             {size.at(1, 1), {-1, 0}, size.width, 180},
             {size.at(0, 1), {0, -1}, size.height, 90}}};
}

/// How far a light has come after that many edges, starting along the width.
float distanceAfter(int edges, Size size)
{
    return static_cast<float>((edges + 1) / 2) * size.width + static_cast<float>(edges / 2) * size.height;
}

/// Slides a light along its edge until its tail has left it, once in every lap.
void slide(Node& light, const Edge& edge, Size size, float speed, float delay)
{
    const float way = edge.length + light.getWidth();
    const float rest = std::max(distanceAfter(edgeCount, size) - way, 0.f);
    const Action lap = act::loop({act::moveBy(way / speed, edge.direction * way), act::moveTo(0, light.getPosition()),
                                  act::delay(rest / speed)});
    light.runAction(act::sequence({act::delay(delay), lap}));
}

/// A streak's picture has its head at the left.
void addStreak(Node& highlight, Size size, std::string_view picture, float thickness, int firstEdge)
{
    constexpr float speed = 500 / 0.7f; // points a second
    for (int turn = 0; turn < edgeCount; ++turn) {
        const Edge edge = edgesOf(size)[(firstEdge + turn) % edgeCount];
        Node& window = *place(highlight, make<BoxClip>(Size{edge.length, thickness}),
                              {.at = edge.start, .rotation = edge.rotation});
        Node& streak = *place(window, kvo_CreateSprite(picture),
                              {.at = {0, thickness / 2}, .anchor = Anchor::MiddleLeft, .rotation = 180});
        slide(streak, {{}, {1, 0}, edge.length, 0}, size, speed, distanceAfter(turn, size) / speed);
    }
}

} // namespace

void createRotating(Node& node, std::string_view stencilPicture, std::string_view lightPicture, float delay,
                    float speed, std::string_view name, int startEdge)
{
    Sprite* stencil = kvo_CreateSprite(stencilPicture);
    stencil->setPosition(centre(node));
    Node& window = *place(node, make<ClippingNode>(stencil), {.depth = 100, .name = name});

    const Size size = node.getContentSize();
    int turn = startEdge < 0 ? edgeCount - 1 : startEdge >= edgeCount ? 0 : startEdge;
    for (const Edge& edge : edgesOf(size)) {
        Node& light = *place(window, kvo_CreateSprite(lightPicture),
                             {.at = edge.start, .anchor = Anchor::BottomRight, .rotation = edge.rotation});
        slide(light, edge, size, speed, delay + distanceAfter(turn++ % edgeCount, size) / speed);
    }
}

Node* makeHighlight(Size size)
{
    Sprite* card = kvo_CreateSprite("homeScene/sy_bg_3.png"); // for its round corners
    card->setContentSize(size);
    card->setPosition(size.centre());
    Node* highlight = make<ClippingNode>(card);
    addStreak(*highlight, size, "homeScene/frame_line_1.png", 22, topEdge);
    addStreak(*highlight, size, "homeScene/frame_line_2.png", 58, bottomEdge);
    return highlight;
}

} // namespace kestrune
