#include "tools/drive/driver.h"

#include "desktop/host/desktop_host.h"
#include "desktop/host/services.h"
#include "desktop/session.h"
#include "desktop/window.h"
#include "engine/audio/mixer.h"
#include "engine/core/director.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/graphics/decoding.h"
#include "engine/graphics/renderer.h"
#include "engine/io/files.h"
#include "engine/io/temp_folder.h"
#include "engine/net/network.h"
#include "game/ui/multi_language_manager.h"

#include <GLES2/gl2.h>
#include <chrono>
#include <cmath>

namespace kestrune {

struct Driver::State {
    DriverOptions options;
    std::string error;
    std::int64_t frames = 0;
    double skipped = 0;
    std::vector<std::string> effects;
    std::function<void(double seconds)> frameObserver;

    // Each of these must outlive the next.
    std::optional<TempFolder> tempFolder;
    std::optional<desktop::Window> window; ///< opened for the first picture
    std::string windowError;
    std::optional<Renderer> renderer;
    desktop::Session session;
    bool showsInParts = false; ///< the frame being drawn

    /// The renderer may still be getting ready, when the launch failed.
    ~State()
    {
        if (window) window->takeContextBack();
    }

    double elapsed() const { return static_cast<double>(frames) / options.fps; }

    void openWindow()
    {
        const auto kind = options.onScreen ? desktop::Window::Kind::OnScreen : desktop::Window::Kind::OffScreen;
        windowError = window.emplace().open(kind, options.size, {});
        if (!windowError.empty()) return;
        window->synchronise(false); // a measured frame must not wait for the display
        // As the game readies its window before the first frame, beside the launch.
        window->lendContext([this, size = window->pixelSize()] {
            renderer.emplace().prepare(size);
            window->swap();
        });
    }

    /// The renderer, with the context current.
    Renderer* ready()
    {
        if (window) window->takeContextBack();
        return renderer ? &*renderer : nullptr;
    }

    /// False when there is no window to draw in.
    bool draw()
    {
        if (!window) openWindow();
        if (!windowError.empty()) return false;
        if (!ready()) renderer.emplace();
        const Size size = window->pixelSize();
        director().setFrameSize(size);
        // As the game's frame loop shows a frame, so that what a frame costs here is what it costs there.
        showsInParts = options.onScreen && window->showsNextInParts(size);
        renderer->showInParts(showsInParts);
        session.draw(*renderer);
        return true;
    }

    /// After `draw`, on screen.
    void show()
    {
        if (!showsInParts) {
            window->swap();
            glFinish(); // the software renderer may still be filling the window
            return;
        }
        glFinish();
        window->showPart(renderer->shownPart());
    }

    std::string start()
    {
        for (const std::string& assignment : options.settings)
            if (std::string objection = settings::assign(assignment); !objection.empty()) return objection;
        if (options.dataFolder.empty()) options.dataFolder = tempFolder.emplace().path();
        if (options.dataFolder.empty()) return "cannot make a temporary folder";
        if (std::string obstacle = session.open(options.dataFolder); !obstacle.empty()) return obstacle;

        session.host().recordCalls();
        if (options.onScreen) openWindow(); // before the launch, as the game does
        if (!windowError.empty()) return "cannot open a window: " + windowError;
        if (!session.launch(options.size)) return "the game could not start";
        if (options.emptyScene) {
            MultiLanguageManager::getInstance()->init("data/language_support.json");
            director().replaceScene(make<Scene>());
        }
        session.runFrame(0);
        ready(); // the graphics get ready beside the launch, and before the first frame, as in the game
        return {};
    }
};

void setDriverDefaults()
{
    desktop::setDesktopDefaults();
    settings::setDefault("language", "en");
    settings::setDefault("country", "US");
    settings::setDefault("memory", "4096");
}

Driver::Driver(DriverOptions options) : mState(std::make_unique<State>())
{
    State& state = *mState;
    state.options = std::move(options);
    setDriverDefaults();
    seedRandom(state.options.seed);
    setWallClock(
        [&state] { return state.options.now * 1000 + std::llround((state.elapsed() + state.skipped) * 1000); });
    setTransfersStepped(!state.options.realTimeTransfers);
    desktop::setMeasuringStepped(!state.options.realTimeTransfers);
    mixer().observeEffects([&state](const std::string& path) { state.effects.push_back(path); });
    state.error = state.start();
}

Driver::~Driver()
{
    mState.reset();
    mixer().observeEffects({});
    setWallClock({});
}

const std::string& Driver::error() const
{
    return mState->error;
}

bool Driver::hasQuit() const
{
    return director().isEnding();
}

void Driver::frame()
{
    if (hasQuit() || !error().empty()) return;
    runWaitingTransfers();
    ++mState->frames;
    const auto started = std::chrono::steady_clock::now();
    mState->session.runFrame(mState->elapsed());
    if (mState->options.onScreen && mState->draw()) {
        mState->show();
        // As the game's window does.
        director().enterNextScene();
        mState->renderer->uploadAhead(started);
    } else {
        tellWorkersFrameDrawn(); // as the game's window would have drawn one
    }
    if (mState->frameObserver)
        mState->frameObserver(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

void Driver::wait(double seconds)
{
    until([] { return false; }, seconds);
}

bool Driver::until(std::string_view target, double seconds)
{
    return until([&] { return find(target) != nullptr; }, seconds);
}

bool Driver::until(const std::function<bool()>& condition, double seconds)
{
    constexpr double roundingSlack = 1e-3; // in frames
    for (double left = seconds * mState->options.fps; !condition(); --left) {
        if (left < roundingSlack || hasQuit()) return false;
        frame();
    }
    return true;
}

bool Driver::untilGone(std::string_view target, double seconds)
{
    return until([&] { return find(target) == nullptr; }, seconds);
}

void Driver::skip(double seconds)
{
    mState->skipped += seconds;
}

double Driver::frameSeconds() const
{
    return 1.0 / mState->options.fps;
}

void Driver::onEachFrame(std::function<void(double seconds)> observer)
{
    mState->frameObserver = std::move(observer);
}

void Driver::background()
{
    mState->session.enterBackground();
}

bool Driver::quit()
{
    return mState->session.quit();
}

void Driver::foreground()
{
    mState->session.enterForeground();
}

std::string Driver::set(std::string_view assignment)
{
    return settings::assign(assignment);
}

Image Driver::picture()
{
    if (!mState->draw()) return {};
    // On screen the window shows it, as it shows each frame: shown in parts, what it drew would be missing there.
    if (mState->options.onScreen) mState->show();
    return mState->renderer->readPixels();
}

// A renderer of its own, made for the one picture: nothing that the game's renderer keeps can reach it.
Image Driver::pictureDrawnWhole()
{
    if (!mState->ready()) return {};
    Renderer whole(Renderer::Frames::Whole);
    mState->session.draw(whole);
    return whole.readPixels();
}

std::string Driver::shot(const std::string& file)
{
    const Image image = picture();
    if (image.pixels.empty()) return mState->windowError;
    return files::write(file, encodePng(image)) ? "" : "cannot write " + file;
}

int Driver::drawCalls() const
{
    const Renderer* renderer = mState->ready();
    return renderer ? renderer->getDrawCalls() : 0;
}

double Driver::filledScreens() const
{
    const Renderer* renderer = mState->ready();
    return renderer ? renderer->getFilledScreens() : 0;
}

double Driver::filledScreensWhole() const
{
    const Renderer* renderer = mState->ready();
    return renderer ? renderer->getFilledScreensWhole() : 0;
}

std::vector<HostCall> Driver::calls()
{
    return host().takeCalls();
}

std::vector<std::string> Driver::effects()
{
    return std::exchange(mState->effects, {});
}

desktop::DesktopHost& Driver::host()
{
    return mState->session.host();
}

} // namespace kestrune
