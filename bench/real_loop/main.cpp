/*
 * Reads the options, runs the game in a window with a scripted player, and prints the figures. The
 * main thread runs the frame loop while a second thread walks the route, and the two share one
 * Turns object, through which the loop hands the route its moments to act. FrameRecord watches the
 * loop and is read only after the loop has returned and the route's thread has been joined.
 */
#include "bench/clocks.h"
#include "bench/played_game.h"
#include "bench/real_loop/frame_record.h"
#include "bench/real_loop/player_route.h"
#include "bench/real_loop/route.h"
#include "bench/real_loop/turns.h"
#include "desktop/command_line.h"
#include "desktop/frame_loop.h"
#include "desktop/session.h"
#include "desktop/window.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/random.h"
#include "engine/io/settings.h"
#include "engine/io/temp_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

// The game as a player runs it: the desktop's own frame loop, paced at 60 frames a second by the wall clock and its
// sleep, in a real window, with a player's clicks, wheel and keys. Prints one line for each step of the way.
using namespace kestrune;
using namespace kestrune::desktop;

namespace {

void printFigures(const std::vector<StepFigures>& steps)
{
    for (const StepFigures& step : steps)
        std::printf("%-40s worst_ms=%-6.1f lost=%-3d late_frames=%-3d main_ms=%-5.2f cpu_ms=%-6.1f frames=%-5d "
                    "fps=%-5.1f resident_mb=%-6.1f heap_mb=%.1f\n",
                    step.name.c_str(), step.worstMs, step.lostFrames, step.lateFrames, step.mainMs, step.cpuMs,
                    step.frames, step.framesPerSecond(), step.residentMb, step.heapMb);
}

/// Returns what kept the game from running, or "".
std::string run(Size size, RouteKind kind, double soakMinutes)
{
    const double started = wallSeconds();
    const TempFolder data, music;
    // Written before the session opens the same folder, so that the game finds it there.
    markPlayedBefore(data.path());
    settings::set("music_dir", music.path());
    // A fixed seed starts the random numbers at the same point in every run.
    seedRandom(1);

    Window window; // outlives the session, whose pictures live in its context
    Session session;
    // Each stage runs only if the ones before left no error. The session opens before the window,
    // which needs the application's GL attributes, and launches after it, with its pixel size.
    std::string error = session.open(data.path());
    if (error.empty()) error = window.open(Window::Kind::OnScreen, size, application()->glAttributes());
    if (error.empty() && !session.launch(window.pixelSize())) error = "the game could not start";
    if (!error.empty()) return error;

    Turns turns;
    FrameRecord record(turns);
    Route route(turns, record, window);
    // The thread uses these locals by reference, so it has to be joined before run returns.
    std::thread player([&] {
        route.frame(); // the first frame's turn
        playRoute(route, kind, soakMinutes);
        turns.routeEnded();
    });
    runFrameLoop(session, window, &record);
    // Told before the join: a route still waiting for a turn would get none from a loop that has
    // stopped, and the join would wait with it.
    turns.loopEnded();
    player.join();
    const std::vector<StepFigures> steps = record.figures(director().getFrameInterval());
    printFigures(steps);
    int frames = 0;
    for (const StepFigures& step : steps)
        frames += step.frames;
    // The route's processor time is spread over the shown frames that belong to a step; the 1
    // avoids a division by zero when there were none.
    std::printf("%-40s ms=%.2f\n", "the route's own processor time a frame",
                1000 * record.routeCpu() / std::max(1, frames));
    // Every route begins with the launch step, which lasts until the home is running, so that
    // step's last shown frame marks the end of the launch.
    if (!steps.empty() && steps.front().frames > 0)
        std::printf("%-40s ms=%.0f\n", "process start to the home's first frame",
                    1000 * (steps.front().lastShownAt - started));
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    setDesktopDefaults();
    settings::setDefault("language", "en");
    settings::setDefault("country", "US");
    Size size{720, 1280};
    std::string route = "full";
    std::string minutes = "10";
    const CommandLine line{
        .program = "kestrune-real-loop",
        .usage = "[--size WxH] [--route full|short|soak] [--minutes N]",
        .description = "Plays the game in a window as a player does, and prints what each step cost.",
        .options = {{"--size", "WxH", "the size of the window (default: 720x1280)",
                     [&](const std::string& value) { return parseSize(value, size); }},
                    {"--route", "NAME", "full: every step; short: home and a song; soak: a song replayed",
                     [&](const std::string& value) {
                         // Stores the name and checks it in one go; only these three are accepted,
                         // so the choice of kind below can take whatever is left as the soak.
                         return (route = value) == "full" || route == "short" || route == "soak";
                     }},
                    {"--minutes", "N", "how long the soak goes on (default: 10)",
                     [&](const std::string& value) { return std::atof((minutes = value).c_str()) > 0; }}},
    };
    if (const std::optional<int> exitCode = line.read(argc, argv)) return *exitCode;
    const RouteKind kind = route == "full" ? RouteKind::Full : route == "short" ? RouteKind::Short : RouteKind::Soak;
    const std::string error = run(size, kind, std::atof(minutes.c_str()));
    if (!error.empty()) line.complain(error);
    // The exit code tells whether the game could run; a route that stops early prints where, and
    // does not change the code.
    return error.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
