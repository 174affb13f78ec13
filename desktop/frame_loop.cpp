#include "desktop/frame_loop.h"

#include "desktop/controls.h"
#include "desktop/session.h"
#include "desktop/show_pace.h"
#include "desktop/sound_device.h"
#include "desktop/window.h"
#include "engine/core/director.h"
#include "engine/graphics/decoding.h"
#include "engine/graphics/renderer.h"
#include "engine/io/store.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <thread>
#include <utility>

namespace kestrune::desktop {
namespace {

/// How often, in milliseconds, a minimised game looks for answers from its host and its servers.
constexpr int backgroundInterval = 200;
/// A display that paces the frames itself may be a little faster than its name: never sleep through its turn.
constexpr double synchronisedShare = 0.99;
/// How long, in seconds, the window stays after quitting to say that the writes which cannot be saved will be lost.
/// Saving is tried on every frame meanwhile, and the window goes as soon as it works.
constexpr double lostWritesNoticeSeconds = 3;
/// How often, in seconds, the heap hands back the pages that nothing uses any more. The C library gives back only what
/// lies at its end; the holes that pictures, pop-ups and a software rasteriser's buffers leave as they go stay
/// resident, 5 to 14 MB at home. A trim takes 0.3 to 3 ms, on a worker thread.
constexpr double trimSeconds = 5;

/// Of `monotonicSeconds`.
std::chrono::steady_clock::time_point timePoint(double seconds)
{
    using namespace std::chrono;
    return steady_clock::time_point(duration_cast<steady_clock::duration>(duration<double>(seconds)));
}

class WallClock : public LoopClock {
public:
    double now() override { return monotonicSeconds(); }
    void sleepUntil(double seconds) override { std::this_thread::sleep_until(timePoint(seconds)); }
};

class FrameLoop {
public:
    FrameLoop(Session& session, Window& window, FrameWatcher* watcher, LoopClock& clock)
        : mSession(session), mWindow(window), mControls(window), mWatcher(watcher), mClock(clock)
    {}
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    /// The renderer may still be getting ready, when no frame was shown.
    ~FrameLoop() { mWindow.takeContextBack(); }

    void run()
    {
        // The window shows black meanwhile, as it did before, while the sound device opens and the first scene is
        // built.
        mWindow.lendContext([this, size = mWindow.pixelSize()] {
            mRenderer.prepare(size);
            mWindow.swap();
        });
        mSound.open();
        mNextFrameAt = mClock.now();
        while (!director().isEnding()) {
            if (mWatcher) mWatcher->frameBegins();
            if (!takeEvents()) break;
            // A frame that begins late, after one that ran over, is still shown at its own point of its period.
            mFrameDue = std::min(mClock.now(), mNextFrameAt);
            mSession.setHasSoundDevice(mSound.isOpen());
            mSession.runFrame(mClock.now());
            mControls.followEditBoxes();
            if (mSession.isInBackground()) {
                SDL_WaitEventTimeout(nullptr, backgroundInterval);
                mNextFrameAt = mClock.now();
            } else
                show();
        }
        if (mSession.quit()) showLostWrites();
    }

private:
    /// False when the window was closed.
    bool takeEvents()
    {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return false;
            if (event.type == SDL_WINDOWEVENT) followWindow(event.window.event);
            if (event.type == SDL_AUDIODEVICEREMOVED && !event.adevice.iscapture) mSound.close();
            if (!mSession.isInBackground()) mControls.handle(event);
        }
        return true;
    }

    void followWindow(int change)
    {
        if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SHOWN || change == SDL_WINDOWEVENT_RESTORED)
            mUncovered = true;
        switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return goToBackground();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return comeBack();
        }
    }

    /// The device is given up meanwhile: feeding it silence costs more than all the rest.
    void goToBackground()
    {
        if (mSession.isInBackground()) return;
        mSession.enterBackground();
        mHadSound = mSound.isOpen();
        mSound.close();
    }

    void comeBack()
    {
        if (std::exchange(mHadSound, false)) mSound.open();
        mSession.enterForeground();
    }

    void showLostWrites()
    {
        const double until = mClock.now() + lostWritesNoticeSeconds;
        while (mClock.now() < until && store().trouble() != SaveTrouble::None) {
            // The window was closed already: its events only keep it alive.
            for (SDL_Event event; SDL_PollEvent(&event);)
                continue;
            mSession.runFrame(mClock.now());
            show();
        }
    }

    void show()
    {
        mWindow.takeContextBack();
        const Size size = mWindow.pixelSize();
        director().setFrameSize(size);
        const bool inParts = mWindow.showsNextInParts(size);
        mRenderer.showInParts(inParts);
        mSession.draw(mRenderer);
        if (!mWindow.isSynchronised()) holdToPace();
        // A window uncovered again may have lost what it showed; its back buffer still holds the whole frame.
        if (inParts)
            mWindow.showPart(std::exchange(mUncovered, false) ? Box{0, 0, size.width, size.height}
                                                              : mRenderer.shownPart());
        else
            mWindow.swap();
        if (mWatcher) mWatcher->frameShown();
        director().enterNextScene();
        mRenderer.uploadAhead(timePoint(mFrameDue), mRendererClock);
        trimHeap();
        if (mWatcher) mWatcher->frameEnds();

        const double interval = director().getFrameInterval();
        const double now = mClock.now();
        // A display that paces the frames itself holds each swap until the frame's turn.
        mNextFrameAt = mWindow.isSynchronised() ? std::max(mNextFrameAt + synchronisedShare * interval, now)
                                                : nextDue(mNextFrameAt, now, interval);
        mClock.sleepUntil(mNextFrameAt);
    }

    /// Where no swap waits for the display, the frame is drawn through and then shown at one point of its period
    /// (`showAt`), so that frames of unlike costs are shown evenly spaced. Meanwhile the next scene enters, and the
    /// device is given what coming screens prepared, as after the frame is shown: the frame drawn is not changed by
    /// either, and the home's entering, 6 to 9 ms at launch, put off the frame after it where it came after the show.
    /// An entering longer than the wait shows this frame that much later instead.
    void holdToPace()
    {
        mWindow.finishDrawing();
        const double ready = mClock.now() - mFrameDue;
        const double at = showAt(ready, director().getFrameInterval());
        if (at <= ready) return;
        director().enterNextScene();
        mRenderer.uploadAheadBy(timePoint(mFrameDue + at), mRendererClock);
        mClock.sleepUntil(mFrameDue + at);
    }

    void trimHeap()
    {
#ifdef __GLIBC__
        const double now = mClock.now();
        if (now < mNextTrimAt) return;
        mNextTrimAt = now + trimSeconds;
        runOnWorker([] { malloc_trim(0); });
#endif
    }

    Session& mSession;
    Window& mWindow;
    Controls mControls;
    SoundDevice mSound;
    Renderer mRenderer;
    FrameWatcher* mWatcher;
    LoopClock& mClock;
    const Renderer::Clock mRendererClock = [this] { return timePoint(mClock.now()); };
    double mFrameDue = 0; ///< in the clock's seconds, as the next two
    double mNextFrameAt = 0;
    double mNextTrimAt = 0;
    bool mHadSound = false;
    bool mUncovered = true;
};

} // namespace

void runFrameLoop(Session& session, Window& window, FrameWatcher* watcher, LoopClock* clock)
{
    WallClock wall;
    FrameLoop(session, window, watcher, clock ? *clock : wall).run();
}

} // namespace kestrune::desktop
