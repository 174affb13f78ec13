#pragma once

#include "engine/core/application.h"
#include "engine/core/geometry.h"

#include <functional>
#include <string>

struct SDL_Thread;
struct SDL_Window;

namespace kestrune::desktop {

/// A window with a current OpenGL ES 2 context.
class Window {
public:
    enum class Kind { OnScreen, OffScreen };

    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// An empty size takes most of the display's height. Returns what went wrong, or "".
    std::string open(Kind kind, Size size, const GlAttributes& attributes);

    Size pixelSize() const;
    /// In the units that mouse events use, which are larger than pixels on a dense display.
    Size pointerSize() const;
    /// Whether `swap` is meant to wait for the display.
    bool isSynchronised() const;
    /// Whether `swap` waits for the display; a window on screen does by default.
    void synchronise(bool waits);
    void swap();

    /// Runs `work` on a thread of its own, with the context current there and given up here meanwhile, so that the
    /// graphics get ready beside the rest of the start. Nothing here may use the context until `takeContextBack`,
    /// which waits for the work to end.
    void lendContext(std::function<void()> work);
    void takeContextBack();

private:
    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    std::function<void()> mLentWork;
    SDL_Thread* mBorrower = nullptr; ///< one of SDL's, which frees what SDL keeps for each thread
    bool mHasVideo = false;
};

} // namespace kestrune::desktop
