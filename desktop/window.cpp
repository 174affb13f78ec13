/*
 * Opens an SDL window with an OpenGL ES 2 context and shows what is drawn there, by swapping whole
 * frames or by copying boxes of the back buffer. Hints come before SDL's video starts, attributes
 * before the window is made, and the swap interval and the search for the copy after the context
 * is current. The context can be lent to one thread at a time; until it is taken back, the calling
 * thread has none.
 */
#include "desktop/window.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>

namespace kestrune::desktop {
namespace {

Size defaultSize()
{
    constexpr float shareOfDisplay = 0.9f;
    // The height of 960 stands if SDL cannot tell the bounds, which gives 432 by 864. A usable
    // height of 1000 gives 450 by 900.
    SDL_Rect usable{0, 0, 0, 960};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int width = static_cast<int>(static_cast<float>(usable.h) * shareOfDisplay / 2);
    return {width, 2 * width};
}

void ask(const GlAttributes& attributes)
{
    const std::pair<SDL_GLattr, int> values[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, attributes.red},
        {SDL_GL_GREEN_SIZE, attributes.green},
        {SDL_GL_BLUE_SIZE, attributes.blue},
        {SDL_GL_ALPHA_SIZE, attributes.alpha},
        {SDL_GL_DEPTH_SIZE, attributes.depth},
        {SDL_GL_STENCIL_SIZE, attributes.stencil},
        {SDL_GL_MULTISAMPLESAMPLES, attributes.multisamples},
    };
    for (const auto& [attribute, value] : values)
        SDL_GL_SetAttribute(attribute, value);
}

void giveHints(Window::Kind kind)
{
    SDL_SetHint(SDL_HINT_APP_NAME, "Kestrune");
    // Otherwise SDL would report a touch a second time, as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (kind == Window::Kind::OnScreen) return;
    // Only the override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

/// Without a display SDL falls back on drawing off screen, and the game would run where nobody can see it.
bool fellBackOffScreen()
{
    // A driver that was asked for, by giveHints or in the environment, shows up as a hint, so
    // drawing off screen is then no fallback.
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

Size sizeFrom(void (*query)(SDL_Window*, int*, int*), SDL_Window* window)
{
    int width = 0, height = 0;
    query(window, &width, &height);
    return {width, height};
}

} // namespace

Window::~Window()
{
    // A borrower may still be drawing, so its work must end before the context and the window go.
    takeContextBack();
    if (mContext) SDL_GL_DeleteContext(mContext);
    if (mWindow) SDL_DestroyWindow(mWindow);
    if (mHasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Window::open(Kind kind, Size size, const GlAttributes& attributes)
{
    giveHints(kind);
    // Kept even when open fails later, so that the destructor quits only what was started.
    mHasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!mHasVideo || fellBackOffScreen()) return "there is no display to open a window on";

    ask(attributes);
    if (size == Size{}) size = defaultSize();
    mWindow = SDL_CreateWindow("Kestrune", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                               static_cast<int>(size.height),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (mWindow) mContext = SDL_GL_CreateContext(mWindow);
    // Covers both failures: without a window the context was never asked for and is still null.
    if (!mContext) return std::string("cannot open a window with OpenGL ES 2: ") + SDL_GetError();

    mPartCopy = findPartCopy(mContext);
    constexpr int smallestSide = 100;
    SDL_SetWindowMinimumSize(mWindow, smallestSide, smallestSide);
    synchronise(kind == Kind::OnScreen);
    return {};
}

Size Window::pixelSize() const
{
    return sizeFrom(SDL_GL_GetDrawableSize, mWindow);
}

Size Window::pointerSize() const
{
    return sizeFrom(SDL_GetWindowSize, mWindow);
}

bool Window::isSynchronised() const
{
    return mSynchronised;
}

// Asked of the window system once: each frame asks several times, and each answer costs the main thread.
void Window::synchronise(bool waits)
{
    SDL_GL_SetSwapInterval(waits ? 1 : 0);
    // Read back, as the driver may not grant the interval asked for.
    mSynchronised = SDL_GL_GetSwapInterval() != 0;
}

void Window::swap()
{
    SDL_GL_SwapWindow(mWindow);
}

// Looked up in the library that the context came from, if it is loaded: the names mean nothing to another.
Window::PartCopy Window::findPartCopy(void* context)
{
    // With RTLD_NOLOAD this only finds a library that is already in the process.
    void* library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return {};
    const auto find = [&](const char* name) { return dlsym(library, name); };
    const auto currentContext = reinterpret_cast<void* (*)()>(find("glXGetCurrentContext"));
    const auto queryContext = reinterpret_cast<int (*)(void*, void*, int, int*)>(find("glXQueryContext"));
    const auto extensions = reinterpret_cast<const char* (*)(void*, int)>(find("glXQueryExtensionsString"));
    const auto procedure = reinterpret_cast<void* (*)(const unsigned char*)>(find("glXGetProcAddressARB"));
    PartCopy found{.currentDisplay = reinterpret_cast<void* (*)()>(find("glXGetCurrentDisplay")),
                   .currentDrawable = reinterpret_cast<unsigned long (*)()>(find("glXGetCurrentDrawable"))};
    // Drops just the reference taken above; whoever loaded the library still holds it, so the
    // pointers stay good.
    dlclose(library);
    // A context that is not GLX's current one was made another way, such as through EGL, and GLX
    // calls must not be given it.
    if (!currentContext || !queryContext || !extensions || !procedure || !found.currentDisplay ||
        !found.currentDrawable || !context || currentContext() != context)
        return {};
    constexpr int screenOfContext = 0x800C; // GLX_SCREEN
    int screen = 0;
    if (queryContext(found.currentDisplay(), context, screenOfContext, &screen) != 0) return {};
    const char* offered = extensions(found.currentDisplay(), screen);
    std::istringstream names(offered ? offered : "");
    // Whole names are compared, so a longer name that contains this one does not match. The check
    // comes before the lookup because glXGetProcAddressARB may return a pointer even for a
    // function that is not supported.
    if (std::ranges::find(std::istream_iterator<std::string>(names), std::istream_iterator<std::string>(),
                          "GLX_MESA_copy_sub_buffer") == std::istream_iterator<std::string>())
        return {};
    found.copy = reinterpret_cast<decltype(found.copy)>(
        procedure(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    return found.copy ? found : PartCopy{};
}

bool Window::showsInParts() const
{
    return mPartCopy.copy && !isSynchronised();
}

bool Window::showsNextInParts(Size size)
{
    // The exchange records the size as it compares, so a second call in the same frame would
    // wrongly find the size already shown. While parts cannot be shown, the size is not recorded.
    return showsInParts() && size == std::exchange(mShownSize, size);
}

void Window::showPart(const Box& part)
{
    if (part.empty() || !showsInParts()) return;
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    // Edges are rounded first and the width taken between them, so that boxes that share an edge
    // leave no gap. From 10.4 to 20.6 gives 10 and 21, a width of 11, where rounding the width
    // alone gives 10.
    mPartCopy.copy(mPartCopy.currentDisplay(), mPartCopy.currentDrawable(), whole(part.left), whole(part.bottom),
                   whole(part.right) - whole(part.left), whole(part.top) - whole(part.bottom));
}

// Looked up, as the window's library links no graphics library of its own.
void Window::finishDrawing()
{
    using Finish = void (*)();
    if (!mFinish) mFinish = reinterpret_cast<void*>(SDL_GL_GetProcAddress("glFinish"));
    if (mFinish) reinterpret_cast<Finish>(mFinish)();
}

void Window::lendContext(std::function<void()> work)
{
    // Work lent earlier must end first, as its function is replaced on the next line.
    takeContextBack();
    mLentWork = std::move(work);
    // A context can be current on one thread only, so it is given up before the borrower claims
    // it.
    SDL_GL_MakeCurrent(mWindow, nullptr);
    const auto borrow = [](void* lent) {
        auto& window = *static_cast<Window*>(lent);
        SDL_GL_MakeCurrent(window.mWindow, window.mContext);
        window.mLentWork();
        SDL_GL_MakeCurrent(window.mWindow, nullptr);
        return 0;
    };
    mBorrower = SDL_CreateThread(borrow, "graphics", this);
    if (mBorrower) return;
    // Without a thread, here.
    SDL_GL_MakeCurrent(mWindow, mContext);
    std::exchange(mLentWork, {})();
}

void Window::takeContextBack()
{
    if (!mBorrower) return;
    // The wait comes before the function is cleared, as the thread runs it in place. The thread
    // has released the context by then, so it can be made current here.
    SDL_WaitThread(std::exchange(mBorrower, nullptr), nullptr);
    mLentWork = {};
    SDL_GL_MakeCurrent(mWindow, mContext);
}

} // namespace kestrune::desktop
