#pragma once

#include "engine/core/node.h"
#include "engine/host/host.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestrune {

class Renderer;
struct Image;
namespace desktop {
class DesktopHost;
}

/// Wednesday, 12 March 2025, noon in UTC: no season, and far from the end of a day, a week or a month.
constexpr std::int64_t defaultDriverTime = 1741780800;

struct DriverOptions {
    std::string dataFolder; ///< empty for a fresh temporary one
    std::uint32_t seed = 1;
    std::int64_t now = defaultDriverTime; ///< the wall clock at launch, in seconds since 1970
    Size size{720, 1280};                 ///< in pixels
    int fps = 60;
    std::vector<std::string> settings; ///< each NAME=VALUE
    /// Runs an empty scene in place of the game's first, to try a node or a manager on its own.
    bool emptyScene = false;
    /// Transfers and the measuring of the player's music run on their threads, in real time. Otherwise each transfer
    /// ends within the frame after it was asked for, and each measurement a second later.
    bool realTimeTransfers = false;
    /// Draws every frame in a window on the display, as the game does, without waiting for the display. The real
    /// seconds that `onEachFrame` reports then include drawing.
    bool onScreen = false;
};

/// The whole game on the desktop host, off screen, on a clock that moves only when told to. A process has one.
///
/// Points are design points, y up. A target is the name or the class of a node; the front-most match counts, and
/// one that is shown goes before one that is hidden.
class Driver {
public:
    /// Launches the game and runs its first frame.
    explicit Driver(DriverOptions options = {});
    /// Quits as closing the window does.
    ~Driver();

    /// Why the game could not start; "" when it did.
    const std::string& error() const;
    /// The game has ended itself, and no more frames run.
    bool hasQuit() const;

    // Time
    void frame();
    void wait(double seconds);
    /// Runs frames until the target is in the scene, or the condition holds. False when the time runs out.
    bool until(std::string_view target, double seconds = 10);
    bool until(const std::function<bool()>& condition, double seconds = 10);
    bool untilGone(std::string_view target, double seconds = 10);
    /// Moves the wall clock without running frames.
    void skip(double seconds);
    double frameSeconds() const;
    /// Called at the end of every frame from now on with the real seconds that the game took for it (updates, input
    /// and timers, and drawing when on screen), to measure it; empty to stop.
    void onEachFrame(std::function<void(double seconds)> observer);

    // Input. A tap is a real touch and release, then 0.1 s of frames: whatever lies in front gets it.
    void tap(Vec2 point);
    /// False, and no touch, when there is no such thing on the screen.
    bool tap(const Node* node);
    bool tap(std::string_view target);
    bool tapText(std::string_view text);
    /// Moves one finger in a straight line, and lets go.
    void drag(Vec2 from, Vec2 to, double seconds = 0.3);
    /// These three reach the game in the next frame.
    void down(int finger, Vec2 point);
    void move(int finger, Vec2 point);
    void up(int finger);
    void back();
    /// A line feed is the return key, and "\b" the backspace key.
    void type(std::string_view text);

    // Life cycle and settings
    void background();
    void foreground();
    /// Saves what it can, as closing the window does, and answers whether writes still cannot be saved. The game
    /// stays, so that what the player is told can be looked at; the driver's end quits for good.
    bool quit();
    /// Takes NAME=VALUE. Returns what is wrong with it, or "".
    std::string set(std::string_view assignment);

    // Looking
    Node* find(std::string_view target) const;
    /// Front-most first, hidden ones too.
    std::vector<Node*> findAll(std::string_view target = {}) const;
    template <typename T>
    std::vector<T*> findAll() const
    {
        std::vector<T*> found;
        for (Node* node : findAll())
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        return found;
    }
    template <typename T>
    T* find() const
    {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.front();
    }
    /// Of every shown label, in drawing order.
    std::vector<std::string> texts() const;
    /// Whether a shown label contains the text.
    bool shows(std::string_view text) const;
    /// The class of the running scene.
    std::string scene() const;

    /// Draws the frame. The image is empty when there is no way to draw.
    Image picture();
    /// The scene drawn again whole, from nothing, by a renderer of its own: to compare with what `picture` drew where
    /// it changed.
    Image pictureDrawnWhole();
    /// Writes a PNG. Returns what went wrong, or "".
    std::string shot(const std::string& file);
    /// Of the last frame drawn.
    int drawCalls() const;
    /// Of the last frame drawn: the window's pixels that its draw calls fill, in windows.
    double filledScreens() const;
    /// The same, had it been drawn whole.
    double filledScreensWhole() const;

    // What the game asked for since the last time of asking
    std::vector<HostCall> calls();
    /// The files of the sound effects.
    std::vector<std::string> effects();
    desktop::DesktopHost& host();

private:
    struct State;
    std::unique_ptr<State> mState;
};

/// The desktop's defaults, but for those that would make a run depend on the machine.
void setDriverDefaults();

/// What a label says; "" for any other node.
std::string textOf(const Node& node);
/// What a sprite shows; "" for any other node.
std::string pictureOf(const Node& node);

} // namespace kestrune
