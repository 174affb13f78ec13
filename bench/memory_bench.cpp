#include "bench/own_process.h"
#include "bench/target.h"
#include "desktop/host/desktop_host.h"
#include "engine/graphics/image.h"
#include "engine/text/text_pictures.h"
#include "game/songs/song_manger.h"
#include "tools/drive/autoplay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

/// The heap in use, in megabytes, with what is mapped for large blocks on their own.
double heapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1048576;
}

/// One point of the line: the heap in use while a song, counted from 1, or the look at its result, went on.
struct Sample {
    double song = 0;
    double megabytes = 0;
};

/// The slope of the straight line through the points that is nearest to them all, by least squares.
double fittedSlope(const std::vector<Sample>& samples)
{
    double count = 0, sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    for (const Sample& sample : samples) {
        const double x = sample.song, y = sample.megabytes;
        count += 1, sumX += x, sumY += y, sumXX += x * x, sumXY += x * y;
    }
    const double spread = count * sumXX - sumX * sumX;
    return spread > 0 ? (count * sumXY - sumX * sumY) / spread : 0;
}

double meanOf(const std::vector<Sample>& samples)
{
    const auto add = [](double sum, const Sample& sample) { return sum + sample.megabytes; };
    return samples.empty() ? 0 : std::accumulate(samples.begin(), samples.end(), 0.0, add) / samples.size();
}

/// What the game keeps by design up to a bound, and fills over the first dozens of songs.
struct Bounded {
    double textMegabytes = 0; ///< painted texts, at four bytes a pixel, each held once on the device
    double hostCalls = 0;     ///< what the driver keeps of the host calls
    double charts = 0;        ///< songs whose charts are kept read

    static Bounded now(Driver& game)
    {
        const auto charted = std::ranges::count_if(SongManger::getInstance()->getSongList(), [](const SongModel* song) {
            return !song->chapters.empty() || !song->blocks.empty();
        });
        return {TextPictures::shared().getPixels() * 4 / 1048576, static_cast<double>(game.host().getKeptCallCount()),
                static_cast<double>(charted)};
    }
};

constexpr int songsInAll = 50;
constexpr int settledAfter = 5;

/// Fifty songs in a row, each drawn once a second as a window would show it, in a process of its own. The heap in use
/// is read at each frame drawn, some seventy a song, and from the fifth song on those points are fitted with a line
/// against the song being played, whose slope is the growth. The heap in use swings by 10 MB and more within a song,
/// from play to its result and from one song's pictures to another's, and the resident size by tens of megabytes more,
/// as the allocator keeps pages or hands them back. The songs cycle through 45 of the list.
///
/// With `oneRasteriserThread`, the software rasteriser draws on the calling thread, and the same run gives the same
/// heap to 0.1 MB each time. With its own threads, what it holds of its own depends on when they run: the same song in
/// four runs found everything that the game had asked for the same to the kilobyte, but the rasteriser holding 39.5
/// to 50.9 MB for the textures' pixels and 1.5 to 9.9 MB for its drawing. It grows in steps of 5 to 10 MB, at moments
/// that differ from run to run, which moved the slope anywhere between 0 % and 20 % of the heap.
std::vector<double> fiftySongs(bool oneRasteriserThread)
{
    return inOwnProcess([oneRasteriserThread] {
        if (oneRasteriserThread) setenv("LP_NUM_THREADS", "0", 1); // read as the game's context is made
        PlayedBefore before({.size = {432, 864}});
        Driver& game = *before.game;
        std::vector<int> songs;
        for (const SongModel* song : SongManger::getInstance()->getSongList())
            if (song->getFullScore() > 0) songs.push_back(song->getID());
        constexpr int framesADrawing = 60;
        double playing = 0, failed = 0, settled = 0;
        std::vector<Sample> samples, lastOfEach;
        int frames = 0;
        game.onEachFrame([&](double) {
            if (++frames % framesADrawing != 0) return;
            game.picture();
            if (playing >= settledAfter) samples.push_back({playing, heapMegabytes()});
        });
        Bounded atStart, atEnd;
        double firstAgain[2] = {}; // over the frames of the fifth song, and of its last play, at the end of the cycle
        int fifth = 0;
        for (int index = 0; index < songsInAll && !songs.empty(); ++index) {
            const int id =
                songs[static_cast<std::size_t>(index) % std::min<std::size_t>(songsInAll - settledAfter, songs.size())];
            playing = index + 1;
            const std::size_t from = samples.size();
            const std::string started = startSong(game, id);
            if (!started.empty() || !autoplay(game).error.empty()) ++failed;
            game.wait(4); // the result screen, as a player would look at it
            if (playing == settledAfter) settled = residentMegabytes(), atStart = Bounded::now(game);
            if (playing >= settledAfter) lastOfEach.push_back({playing, heapMegabytes()});
            const std::vector<Sample> ofThisSong(samples.begin() + static_cast<std::ptrdiff_t>(from), samples.end());
            if (playing == settledAfter)
                fifth = id, firstAgain[0] = meanOf(ofThisSong);
            else if (id == fifth)
                firstAgain[1] = meanOf(ofThisSong);
            std::printf("  after %d songs: %.1f MB resident, %.1f MB in use, %.1f MB on average over %zu frames, "
                        "painted texts %.2f MB, host calls %zu\n",
                        index + 1, residentMegabytes(), heapMegabytes(), meanOf(ofThisSong), ofThisSong.size(),
                        TextPictures::shared().getPixels() * 4 / 1048576, game.host().getKeptCallCount());
        }
        game.onEachFrame({});
        atEnd = Bounded::now(game);
        return std::vector<double>{playing,
                                   failed,
                                   settled,
                                   residentMegabytes(),
                                   fittedSlope(samples),
                                   meanOf(samples),
                                   static_cast<double>(samples.size()),
                                   fittedSlope(lastOfEach),
                                   atStart.textMegabytes,
                                   atEnd.textMegabytes,
                                   atStart.hostCalls,
                                   atEnd.hostCalls,
                                   atStart.charts,
                                   atEnd.charts,
                                   firstAgain[0],
                                   firstAgain[1]};
    });
}

/// The growth as a share of the heap: the fitted slope over the songs after the first few.
double growthPercent(double slope, double heap)
{
    return heap > 0 ? 100 * slope * (songsInAll - settledAfter) / heap : 0;
}

/// The target is on the run with one rasteriser thread, where the heap is the game's to answer for; the run with the
/// rasteriser's threads, as on this machine's windows, is printed beside it. Some of the growth is by design and
/// bounded: the painted texts kept for screens built again fill up to their bound over some 35 songs, the driver's
/// record of host calls over some 14, and the font library's outlines of the glyphs of new song titles. The line
/// beside the figure says what the bounded ones held at the fifth song and at the last, so that a figure near its
/// target can be told from one that has stopped growing.
void memoryOverFiftySongs(benchmark::State& state)
{
    std::vector<double> figures, threaded;
    for (auto _ : state) {
        figures = fiftySongs(true);
        threaded = fiftySongs(false);
    }
    if (figures.size() == 16) {
        const double growth = growthPercent(figures[4], figures[5]);
        state.counters["songs"] = figures[0];
        state.counters["not_finished"] = figures[1];
        state.counters["after_5_MB"] = figures[2];
        state.counters["after_50_MB"] = figures[3];
        state.counters["heap_MB"] = figures[5];
        state.counters["heap_points"] = figures[6];
        state.counters["heap_growth_MB_per_song"] = figures[4];
        state.counters["heap_growth_over_45_songs_pct"] = growth;
        std::printf("%-44s slope_MB_per_song=%-7.3f over_45_songs_pct=%-5.2f points=%.0f rasteriser_threads=0 "
                    "target: within 5, every song finished\n",
                    "heap in use over 50 songs, fitted line", figures[4], growth, figures[6]);
        std::printf("  beside it: one point a song (after its result) gives %.2f %%; bounded by design, from song 5 "
                    "to 50: painted texts %.2f to %.2f MB of %.2f, host calls kept %.0f to %.0f of %zu, charts kept "
                    "%.0f to %.0f of %zu\n",
                    growthPercent(figures[7], figures[5]), figures[8], figures[9],
                    TextPictures::mostPixelsShared * 4 / 1048576, figures[10], figures[11],
                    desktop::DesktopHost::keptCalls, figures[12], figures[13], SongManger::chartsKept);
        std::printf(
            "  the song played fifth, and again as the cycle brought it back: %.1f MB and %.1f MB in use on average "
            "over its frames\n",
            figures[14], figures[15]);
    }
    if (threaded.size() == 16) {
        state.counters["threaded_heap_growth_over_45_songs_pct"] = growthPercent(threaded[4], threaded[5]);
        std::printf("  with the rasteriser's own threads: over_45_songs_pct=%.2f (one point a song: %.2f %%), heap "
                    "%.1f MB on average, %.0f of %.0f songs finished\n",
                    growthPercent(threaded[4], threaded[5]), growthPercent(threaded[7], threaded[5]), threaded[5],
                    threaded[0] - threaded[1], threaded[0]);
    }
    showTarget(state, "heap_growth_over_45_songs_pct within 5 (the fitted line, one rasteriser thread), every "
                      "song finished");
}
BENCHMARK(memoryOverFiftySongs)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace kestrune
