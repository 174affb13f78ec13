// An empty window of the game's kind, cleared sixty times a second: what the game's memory is measured against.
#include "desktop/window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

int main()
{
    kestrune::desktop::Window window;
    if (const std::string error = window.open(kestrune::desktop::Window::Kind::OnScreen, {720, 1280}, {});
        !error.empty()) {
        std::fprintf(stderr, "kestrune-empty-window: %s\n", error.c_str());
        return 1;
    }
    for (bool open = true; open;) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            open = open && event.type != SDL_QUIT;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        window.swap();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return 0;
}
