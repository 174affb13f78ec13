/*
 * Reads the current SDL window's contents back from the X server, so that a test can compare what
 * is displayed with what was drawn.
 */
#include "tests/desktop/shown_on_screen.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>

namespace kestrune::desktop {

// Apart from the tests, whose words the window system's names would take.
std::vector<Pixel> shownOnScreen(int width, int height)
{
    SDL_SysWMinfo info;
    // SDL requires the version to be filled in before the call, to know which layout of the struct
    // the caller has.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info) || info.subsystem != SDL_SYSWM_X11) return {};
    XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<Pixel> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Red, green and blue are taken from the low 24 bits, the casts dropping what lies
            // above: 0xFAC800 gives 250, 200, 0.
            const unsigned long pixel = XGetPixel(image, x, y);
            pixels.push_back({static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                              static_cast<std::uint8_t>(pixel), 255});
        }
    XDestroyImage(image);
    return pixels;
}

} // namespace kestrune::desktop
