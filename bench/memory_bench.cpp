#include "bench/own_process.h"
#include "bench/target.h"
#include "desktop/host/desktop_host.h"
#include "engine/graphics/image.h"
#include "engine/text/text_pictures.h"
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

/// Fifty songs in a row, each drawn once a second as a window would show it. The heap in use is read at each frame
/// drawn, some seventy a song, and from the fifth song on those points are fitted with a line against the song being
/// played, whose slope is the growth. One reading a song would not do: the heap in use swings by 10 MB and more from
/// one moment to the next, as the software rasteriser's buffers and the workers' pictures come and go, and 46 such
/// readings moved the slope by 5 % of the heap either way from run to run. The resident size swings by tens of
/// megabytes more, as the allocator keeps pages or hands them back. The songs cycle through 45 of the list.
///
/// Some of the growth is by design and bounded: the painted texts kept for screens built again fill up to their
/// bound over some 35 songs, the driver's record of host calls over some 14, and the font library's outlines of the
/// glyphs of new song titles. The line printed beside the figure says what the bounded ones held at the fifth song
/// and at the last, so that a figure near its target can be told from one that has stopped growing.
void memoryOverFiftySongs(benchmark::State& state)
{
    constexpr int songsInAll = 50;
    constexpr int settledAfter = 5;
    constexpr int framesADrawing = 60;
    std::vector<double> figures;
    for (auto _ : state)
        figures = inOwnProcess([] {
            PlayedBefore before({.size = {432, 864}});
            Driver& game = *before.game;
            std::vector<int> songs;
            for (const SongModel* song : SongManger::getInstance()->getSongList())
                if (song->getFullScore() > 0) songs.push_back(song->getID());
            double playing = 0, failed = 0, settled = 0;
            std::vector<Sample> samples, lastOfEach;
            int frames = 0;
            game.onEachFrame([&](double) {
                if (++frames % framesADrawing != 0) return;
                game.picture();
                if (playing >= settledAfter) samples.push_back({playing, heapMegabytes()});
            });
            Bounded atStart, atEnd;
            for (int index = 0; index < songsInAll && !songs.empty(); ++index) {
                const int id = songs[static_cast<std::size_t>(index) %
                                     std::min<std::size_t>(songsInAll - settledAfter, songs.size())];
                playing = index + 1;
                const std::size_t from = samples.size();
                const std::string started = startSong(game, id);
                if (!started.empty() || !autoplay(game).error.empty()) ++failed;
                game.wait(4); // the result screen, as a player would look at it
                if (playing == settledAfter) settled = residentMegabytes(), atStart = Bounded::now(game);
                if (playing >= settledAfter) lastOfEach.push_back({playing, heapMegabytes()});
                const std::vector<Sample> ofThisSong(samples.begin() + static_cast<std::ptrdiff_t>(from),
                                                     samples.end());
                std::printf("  after %d songs: %.1f MB resident, %.1f MB in use, %.1f MB on average over %zu "
                            "frames, painted texts %.2f MB, host calls %zu\n",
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
                                       atEnd.charts};
        });
    if (figures.size() == 14) {
        const double span = songsInAll - settledAfter;
        const double growth = 100 * figures[4] * span / figures[5];
        const double lastOfEachGrowth = 100 * figures[7] * span / figures[5];
        state.counters["songs"] = figures[0];
        state.counters["not_finished"] = figures[1];
        state.counters["after_5_MB"] = figures[2];
        state.counters["after_50_MB"] = figures[3];
        state.counters["heap_MB"] = figures[5];
        state.counters["heap_points"] = figures[6];
        state.counters["heap_growth_MB_per_song"] = figures[4];
        state.counters["heap_growth_over_45_songs_pct"] = growth;
        std::printf("%-44s slope_MB_per_song=%-7.3f over_45_songs_pct=%-5.2f points=%.0f target: within 5, every "
                    "song finished\n",
                    "heap in use over 50 songs, fitted line", figures[4], growth, figures[6]);
        std::printf("  beside it: one point a song (after its result) gives %.2f %%; bounded by design, from song 5 to "
                    "50: painted texts %.2f to %.2f MB of %.2f, host calls kept %.0f to %.0f of %zu, charts kept %.0f "
                    "to %.0f of %zu\n",
                    lastOfEachGrowth, figures[8], figures[9], TextPictures::mostPixelsShared * 4 / 1048576, figures[10],
                    figures[11], desktop::DesktopHost::keptCalls, figures[12], figures[13], SongManger::chartsKept);
    }
    showTarget(state, "heap_growth_over_45_songs_pct within 5 (the fitted line), every song finished");
}
BENCHMARK(memoryOverFiftySongs)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace kestrune
