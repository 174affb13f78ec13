#pragma once

#include "engine/audio/frame_clock.h"
#include "engine/core/geometry.h"
#include "engine/io/save_trouble.h"

#include <memory>
#include <string>

namespace kestrune {
class Renderer;
}

namespace kestrune::desktop {

class DesktopHost;

/// One run of the game on the desktop host, whoever owns the window and the clock. The game's singletons live as long
/// as the process, so a process has one session.
class Session {
public:
    Session();
    /// Quits as closing the window does.
    ~Session();

    /// Sets up the files, the store, the host and the application object. Returns what stands in the way, or "".
    std::string open(const std::string& dataFolder);
    /// Starts the game in a window of that many pixels. False when the game refuses.
    bool launch(Size framePixels);

    /// Answers, updates and input, then the frame's writes are saved. `now` is a monotonic time in seconds.
    void runFrame(double now);
    void draw(Renderer& renderer);
    /// With a sound device the mixer is driven from there; without one it follows `runFrame`'s clock.
    void setHasSoundDevice(bool has) { mHasSoundDevice = has; }

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return mInBackground; }
    /// Saves what it can before the process ends, as closing the window does. True when writes still cannot be
    /// saved: the host's toast then tells the player that they will be lost, and later frames keep trying.
    bool quit();

    DesktopHost& host() { return *mHost; }

private:
    /// Tells the game when the store stops taking writes, and when it takes them again.
    void followSaving();

    std::unique_ptr<DesktopHost> mHost;
    FrameClock mFrameClock;
    std::optional<double> mLastFrameAt;
    std::string mStoreMessage;
    bool mHasSoundDevice = false;
    bool mLaunched = false;
    bool mInBackground = false;
    bool mQuitting = false;
    SaveTrouble mSaveTrouble = SaveTrouble::None;
};

/// Points the content server's address at the baked files. Call it before the settings are listed or read.
void setDesktopDefaults();

} // namespace kestrune::desktop
