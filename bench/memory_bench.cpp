#include "bench/own_process.h"
#include "bench/target.h"
#include "engine/graphics/image.h"
#include "game/songs/song_manger.h"
#include "tools/drive/autoplay.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <numeric>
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

/// The heap in use, in megabytes.
double heapMegabytes()
{
    return static_cast<double>(mallinfo2().uordblks) / 1048576;
}

/// The slope of the straight line through the points that is nearest to them all, by least squares.
double fittedSlope(const std::vector<double>& ys, std::size_t from)
{
    double count = 0, sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    for (std::size_t x = from; x < ys.size(); ++x) {
        const auto at = static_cast<double>(x);
        count += 1, sumX += at, sumY += ys[x], sumXX += at * at, sumXY += at * ys[x];
    }
    const double spread = count * sumXX - sumX * sumX;
    return spread > 0 ? (count * sumXY - sumX * sumY) / spread : 0;
}

/// Fifty songs in a row, each drawn once a second as a window would show it. The heap in use after each song, from
/// the fifth on, is fitted with a line, whose slope is the growth: the resident size swings by tens of megabytes from
/// song to song, as the allocator keeps pages or hands them back. The songs cycle through 45 of the list.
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
            std::vector<double> heap;
            for (int index = 0; index < songsInAll && !songs.empty(); ++index) {
                const int id = songs[static_cast<std::size_t>(index) %
                                     std::min<std::size_t>(songsInAll - settledAfter, songs.size())];
                const std::string started = startSong(game, id);
                if (!started.empty() || !autoplay(game).error.empty()) ++failed;
                game.wait(4); // the result screen, as a player would look at it
                ++played;
                if (played == settledAfter) settled = residentMegabytes();
                heap.push_back(heapMegabytes());
                std::printf("  after %d songs: %.1f MB resident, %.1f MB in use\n", static_cast<int>(played),
                            residentMegabytes(), heap.back());
            }
            game.onEachFrame({});
            const double slope = fittedSlope(heap, settledAfter - 1);
            const double mean = heap.empty() ? 0 : std::accumulate(heap.begin(), heap.end(), 0.0) / heap.size();
            return std::vector<double>{played, failed, settled, residentMegabytes(), slope, mean};
        });
    if (figures.size() == 6) {
        state.counters["songs"] = figures[0];
        state.counters["not_finished"] = figures[1];
        state.counters["after_5_MB"] = figures[2];
        state.counters["after_50_MB"] = figures[3];
        state.counters["heap_MB"] = figures[5];
        state.counters["heap_growth_MB_per_song"] = figures[4];
        const double growth = 100 * figures[4] * (songsInAll - settledAfter) / figures[5];
        state.counters["heap_growth_over_45_songs_pct"] = growth;
        std::printf("%-44s slope_MB_per_song=%-7.3f over_45_songs_pct=%-5.2f target: within 5, every song finished\n",
                    "heap in use over 50 songs, fitted line", figures[4], growth);
    }
    showTarget(state, "heap_growth_over_45_songs_pct within 5 (the fitted line), every song finished");
}
BENCHMARK(memoryOverFiftySongs)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace kestrune
