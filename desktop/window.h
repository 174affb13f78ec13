#pragma once

#include "engine/core/application.h"
#include "engine/core/geometry.h"
#include "engine/graphics/pixel_grid.h"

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
    /// Whether the window can show a box of its back buffer copied to it, the rest staying as it was: only where
    /// `swap` would not wait for the display anyway, on a window system that offers the copy. The back buffer is then
    /// never swapped, and keeps the frame last drawn there.
    bool showsInParts() const;
    /// Whether the frame about to be drawn at `size` may be shown in parts: not the first at a size, which is swapped
    /// so that the back buffer takes that size. Asked once a frame.
    bool showsNextInParts(Size size);
    /// Copies the box of the back buffer, in pixels from its bottom-left corner, to what the window shows.
    void showPart(const Box& part);
    /// Waits until everything asked of the context is drawn.
    void finishDrawing();

    /// Runs `work` on a thread of its own, with the context current there and given up here meanwhile, so that the
    /// graphics get ready beside the rest of the start. Nothing here may use the context until `takeContextBack`,
    /// which waits for the work to end.
    void lendContext(std::function<void()> work);
    void takeContextBack();

private:
    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    void* mFinish = nullptr;
    std::function<void()> mLentWork;
    SDL_Thread* mBorrower = nullptr; ///< one of SDL's, which frees what SDL keeps for each thread
    /// The window system's copy of a box of the back buffer to the window, where it offers one.
    struct PartCopy {
        void* (*currentDisplay)() = nullptr;
        unsigned long (*currentDrawable)() = nullptr;
        void (*copy)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
    } mPartCopy;
    static PartCopy findPartCopy(void* context);
    bool mHasVideo = false;
    Size mShownSize;            ///< of the frame last shown
    bool mSynchronised = false; ///< as the window system answered when it was last set
};

} // namespace kestrune::desktop
