/*
 * Starts the game from the command line and turns any failure into a message and an exit code.
 * Defaults are set first, then the options overwrite the data folder and window size, and play()
 * opens the save, the window and the game in that order before the frame loop runs.
 */
#include "desktop/command_line.h"
#include "desktop/frame_loop.h"
#include "desktop/session.h"
#include "desktop/user_folders.h"
#include "desktop/window.h"
#include "engine/core/random.h"
#include "engine/io/settings.h"

#include <cstdlib>
#include <random>

using namespace kestrune;
using namespace kestrune::desktop;

namespace {

/// By the XDG rules, which pass over a relative path. "" when there is no home.
std::string defaultDataFolder()
{
    // "/srv/data" gives "/srv/data/kestrune". With "data", the path is passed over and a HOME of
    // "/home/me" gives "/home/me/.local/share/kestrune".
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/kestrune";
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.local/share/kestrune" : "";
}

/// Returns what kept the game from running, or "".
std::string play(const std::string& dataFolder, Size size)
{
    if (dataFolder.empty()) return "there is no home folder to save in: name one with --data";
    seedRandom(std::random_device()());

    Window window; // outlives the session, whose pictures live in its context
    Session session;
    // Each later step runs only while the error is empty, so the first failure is the one returned
    // and the loop never starts after it.
    std::string error = session.open(dataFolder);
    if (error.empty()) error = window.open(Window::Kind::OnScreen, size, application()->glAttributes());
    if (error.empty() && !session.launch(window.pixelSize())) error = "the game could not start";
    if (error.empty()) runFrameLoop(session, window);
    return error;
}

} // namespace

int main(int argc, char** argv)
{
    setDesktopDefaults();
    settings::setDefault("browser", "xdg-open");
    settings::setDefault("music_dir", userMusicFolder());
    // Set before the options are built, because the help text quotes this default and --data then
    // replaces it.
    std::string dataFolder = defaultDataFolder();
    Size size;
    const CommandLine line{
        .program = "kestrune",
        .usage = "[--data DIR] [--size WxH] [--set NAME=VALUE]...",
        .description = "Tap the tiles as they cross the line, with the mouse, a touch screen or the keys D F J K.\n"
                       "Esc goes back, and the wheel scrolls a list.",
        .options = {{"--data", "DIR", "the folder for the saved game and downloads (default: " + dataFolder + ")",
                     [&](const std::string& value) { return !(dataFolder = value).empty(); }},
                    {"--size", "WxH", "the size of the window (default: most of the display's height)",
                     [&](const std::string& value) { return parseSize(value, size); }}},
    };
    // A value ends the program here, before a save folder or window is opened.
    if (const std::optional<int> exitCode = line.read(argc, argv)) return *exitCode;

    const std::string error = play(dataFolder, size);
    if (!error.empty()) line.complain(error);
    return error.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
