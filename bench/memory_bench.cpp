#include "bench/own_process.h"
#include "bench/target.h"
#include "engine/graphics/image.h"
#include "game/songs/song_manger.h"
#include "tools/drive/autoplay.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <string>

// What the game holds in memory over many songs: it must not grow with each one.
namespace kestrune {
namespace {

/// The resident memory of this process in megabytes.
double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// Fifty songs in a row, each drawn once a second as a window would show it; the memory after the fifth and after
/// the fiftieth, which are the same song and screen, since the songs cycle through 45 of the list.
void memoryOverFiftySongs(benchmark::State& state)
{
    constexpr int songsInAll = 50;
    constexpr int settledAfter = 5;
    std::vector<double> figures;
    for (auto _ : state)
        figures = inOwnProcess([] {
            PlayedBefore before({.size = {432, 864}});
            Driver& game = *before.game;
            int frames = 0;
            game.onEachFrame([&](double) {
                if (++frames % 60 == 0) game.picture();
            });
            std::vector<int> songs;
            for (const SongModel* song : SongManger::getInstance()->getSongList())
                if (song->getFullScore() > 0) songs.push_back(song->getID());
            double settled = 0, played = 0, failed = 0;
            for (int index = 0; index < songsInAll && !songs.empty(); ++index) {
                const int id = songs[static_cast<std::size_t>(index) %
                                     std::min<std::size_t>(songsInAll - settledAfter, songs.size())];
                const std::string started = startSong(game, id);
                if (!started.empty() || !autoplay(game).error.empty()) ++failed;
                game.wait(4); // the result screen, as a player would look at it
                ++played;
                if (played == settledAfter) settled = residentMegabytes();
                std::printf("  after %d songs: %.1f MB resident, %.1f MB in use\n", static_cast<int>(played),
                            residentMegabytes(), static_cast<double>(mallinfo2().uordblks) / 1048576);
            }
            game.onEachFrame({});
            return std::vector<double>{played, failed, settled, residentMegabytes()};
        });
    if (figures.size() == 4) {
        state.counters["songs"] = figures[0];
        state.counters["not_finished"] = figures[1];
        state.counters["after_5_MB"] = figures[2];
        state.counters["after_50_MB"] = figures[3];
        state.counters["growth_pct"] = 100 * (figures[3] - figures[2]) / figures[2];
    }
    showTarget(state, "growth_pct within 5, every song finished");
}
BENCHMARK(memoryOverFiftySongs)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace kestrune
