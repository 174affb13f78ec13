#include "bench/clocks.h"
#include "bench/screen_steps.h"
#include "engine/core/director.h"
#include "engine/io/temp_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#endif

// The main thread's work a frame, at home at rest and in a song, in a real window on the stepped clock: the same
// frames every run. Its figures are the thread's processor time (main_ms) and the process's (cpu_ms), which holds the
// rasteriser's threads too: each frame waits for them. Run under callgrind, it counts the instructions of those frames
// alone, which no load on the machine changes; the launch runs uninstrumented, which is much faster:
//
//     xvfb-run -a -s "-screen 0 1280x1600x24" valgrind --tool=callgrind --separate-threads=yes
//         --instr-atstart=no --collect-atstart=no --toggle-collect='*measuredFrames*'
//         build/kestrune-frame-cost home
namespace kestrune {
namespace {

constexpr int guideSong = 1001; ///< the song that the real loop's route plays
constexpr Size window{720, 1280};

/// Under callgrind, from here on: a few frames first, so that their code is instrumented before they count.
void instrument(Driver& game)
{
    CALLGRIND_START_INSTRUMENTATION;
    game.wait(0.1);
}

/// Prints the main thread's processor time a frame of those that `run` plays.
[[gnu::noinline]] void measuredFrames(const char* name, Driver& game, const std::function<void()>& run)
{
    int counted = 0;
    game.onEachFrame([&](double) { ++counted; });
    const double before = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double processBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    run();
    const double taken = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before;
    const double processTaken = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
    game.onEachFrame({});
    std::printf("%-12s frames=%-5d main_ms=%.3f cpu_ms=%.3f\n", name, counted, 1000 * taken / std::max(1, counted),
                1000 * processTaken / std::max(1, counted));
    std::fflush(stdout);
}

bool atHome(Driver& game)
{
    if (!game.until("HomeScene", 30)) return false;
    game.wait(3.5);
    closePopUps(game);
    game.wait(2);
    return true;
}

bool inSong(Driver& game)
{
    director().replaceScene(make<Scene>());
    game.frame();
    if (!startSong(game, guideSong).empty() || !untilPlaying(game)) return false;
    // Past the start tile, its rows running.
    const AutoplayResult played = autoplay(game, 0, 3);
    return played.timedOut;
}

} // namespace
} // namespace kestrune

int main(int argc, char** argv)
{
    using namespace kestrune;
    const std::string what = argc > 1 ? argv[1] : "both";
    const int frames = argc > 2 ? std::atoi(argv[2]) : 120;
    if ((what != "home" && what != "song" && what != "both") || frames < 1) {
        std::fprintf(stderr, "usage: kestrune-frame-cost [home|song|both] [FRAMES]\n");
        return 2;
    }
    const TempFolder folder;
    markPlayedBefore(folder.path());
    Driver game({.dataFolder = folder.path(), .size = window, .onScreen = true});
    if (!game.error().empty()) {
        std::fprintf(stderr, "the game did not start: %s\n", game.error().c_str());
        return 1;
    }
    if (!atHome(game)) {
        std::fprintf(stderr, "the home did not come\n");
        return 1;
    }
    const double seconds = frames * game.frameSeconds();
    instrument(game);
    if (what != "song") measuredFrames("home_at_rest", game, [&] { game.wait(seconds); });
    if (what == "home") return 0;
    if (!inSong(game)) {
        std::fprintf(stderr, "the song did not start\n");
        return 1;
    }
    instrument(game);
    // Played by touch, as a player does: the touches' own work is a few frames' worth of the whole.
    measuredFrames("song", game, [&] { autoplay(game, 0, seconds); });
    return 0;
}
