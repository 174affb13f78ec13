/*
 * Plays the game from a thread of its own by posting SDL events and handing the turn to the frame
 * loop. Whatever takes time here goes through frame(), whose false, once the loop has stopped,
 * comes back through wait(), during() and until(). The route holds no turn before its first
 * frame(), so that call must come before any look at the scene. Node pointers from a search may
 * not outlive the next frame.
 */
#include "bench/real_loop/route.h"

#include "bench/clocks.h"
#include "desktop/scene_search.h"
#include "desktop/window.h"
#include "engine/core/director.h"
#include "engine/graphics/renderer.h"

#include <algorithm>
#include <ctime>

namespace kestrune {
namespace {

constexpr double settleSeconds = 0.1; ///< after a click or a key, as a player's hand comes back

void push(SDL_Event event)
{
    // SDL's event structs share their leading type and timestamp, so this works for any kind of
    // event.
    event.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&event);
}

} // namespace

bool isClickable(const Node& node)
{
    const Vec2 centre = node.getWorldBox().centre();
    return node.isRunning() && Rect{{}, windowSize()}.contains(centre) && node.isShownAt(centre);
}

bool Route::frame()
{
    // This clock counts the calling thread alone, so it is read here, and stored while the loop
    // still waits for its turn.
    mRecord.setRouteCpu(cpuSeconds(CLOCK_THREAD_CPUTIME_ID));
    return mTurns.nextFrame();
}

bool Route::wait(double seconds)
{
    return during(seconds, [] {});
}

bool Route::until(const std::function<bool()>& condition, double seconds)
{
    const double end = wallSeconds() + seconds;
    while (!condition()) {
        // The condition is tested before the time, so one that already holds succeeds even with
        // zero seconds.
        if (wallSeconds() >= end || !frame()) return false;
    }
    return true;
}

bool Route::during(double seconds, const std::function<void()>& each)
{
    const double end = wallSeconds() + seconds;
    while (wallSeconds() < end) {
        each();
        if (!frame()) return false;
    }
    return true;
}

std::vector<Node*> Route::findAll(std::string_view target) const
{
    std::vector<Node*> found;
    const std::vector<desktop::PlacedNode> nodes = desktop::nodesInDrawingOrder();
    // What is drawn last lies in front, hence the walk from the end.
    for (auto placed = nodes.rbegin(); placed != nodes.rend(); ++placed)
        if (target.empty() || placed->node->getName() == target || desktop::classNameOf(*placed->node) == target)
            found.push_back(placed->node);
    // Hidden matches stay, behind the shown ones, so find() can return a hidden node when no match
    // is shown.
    std::ranges::stable_partition(found, [](const Node* node) { return node->isShown(); });
    return found;
}

Node* Route::find(std::string_view target) const
{
    const std::vector<Node*> found = findAll(target);
    return found.empty() ? nullptr : found.front();
}

std::string Route::scene() const
{
    return runningScene() ? desktop::classNameOf(*runningScene()) : "";
}

SDL_Point Route::pointerAt(Vec2 point) const
{
    const Size pixels = mWindow.pixelSize();
    const Size pointer = mWindow.pointerSize();
    const Viewport viewport(pixels, windowSize());
    const float x = viewport.area.left() + point.x * viewport.scale;
    // Design points count up from the bottom, the pointer down from the top: at scale 1 with no
    // margin, y 1000 in 1280 pixels gives 280, then 140 if the pointer's height is 640.
    const float yDown = pixels.height - (viewport.area.bottom() + point.y * viewport.scale);
    return {static_cast<int>(x * pointer.width / pixels.width),
            static_cast<int>(yDown * pointer.height / pixels.height)};
}

void Route::press(Vec2 point)
{
    const SDL_Point at = pointerAt(point);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button = {.type = SDL_MOUSEBUTTONDOWN,
                    .button = SDL_BUTTON_LEFT,
                    .state = SDL_PRESSED,
                    .clicks = 1,
                    .x = at.x,
                    .y = at.y};
    push(event);
}

void Route::release(Vec2 point)
{
    const SDL_Point at = pointerAt(point);
    SDL_Event event{};
    event.button = {
        .type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED, .clicks = 1, .x = at.x, .y = at.y};
    push(event);
}

void Route::click(Vec2 point)
{
    press(point);
    // A stopped loop goes unreported here; the caller learns of it at its next wait.
    frame();
    release(point);
    wait(settleSeconds);
}

bool Route::click(const Node* node)
{
    if (!node || !isClickable(*node)) return false;
    click(node->getWorldBox().centre());
    return true;
}

bool Route::click(std::string_view target)
{
    // Stops at the first node clicked, which matters because a click runs frames that may remove
    // the remaining nodes.
    return std::ranges::any_of(findAll(target), [this](const Node* node) { return click(node); });
}

void Route::wheel(Vec2 point, float notches)
{
    const SDL_Point at = pointerAt(point);
    SDL_Event event{};
    // The whole count drops the fraction: 0.5 notches gives y 0 and preciseY 0.5.
    event.wheel = {.type = SDL_MOUSEWHEEL,
                   .y = static_cast<Sint32>(notches),
                   .direction = SDL_MOUSEWHEEL_NORMAL,
                   .preciseY = notches,
                   .mouseX = at.x,
                   .mouseY = at.y};
    push(event);
}

void Route::key(SDL_Scancode code, bool down)
{
    SDL_Event event{};
    event.key = {.type = static_cast<Uint32>(down ? SDL_KEYDOWN : SDL_KEYUP),
                 .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                 .keysym = {.scancode = code, .sym = SDL_GetKeyFromScancode(code)}};
    push(event);
}

void Route::back()
{
    key(SDL_SCANCODE_ESCAPE, true);
    frame();
    key(SDL_SCANCODE_ESCAPE, false);
    wait(settleSeconds);
}

void Route::quit()
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    push(event);
}

} // namespace kestrune
