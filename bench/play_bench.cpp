/*
 * Plays whole songs by autoplay and reports on them in three ways: whether each ends all perfect
 * at three frame rates, what the densest song's frames cost without rasterising, and how long
 * whole software-drawn frames take in two songs. Each measurement forks a process that opens a
 * game past its first launch and plays there; the two that time frames also hang a callback on the
 * driver. The figures come back as a plain vector, so the order in which the child returns them
 * must match the indexes read afterwards.
 */
#include "bench/own_process.h"
#include "bench/target.h"
#include "engine/core/director.h"
#include "engine/graphics/renderer.h"
#include "game/result/game_over_dialog.h"
#include "game/result/game_relive_dialog_new.h"
#include "game/songs/song_manger.h"
#include "tools/drive/autoplay.h"
#include "tools/drive/driver.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fmt/format.h>
#include <set>
#include <typeinfo>

// The play screen in whole songs: autoplay over every song, and what a frame of the densest one costs.
namespace kestrune {
namespace {

constexpr double frameBudgetMs = 1000.0 / 60;
constexpr int densestSong = 1029; ///< the most tiles a second
constexpr int snowSong = 1124;    ///< snow tiles and their guide, and a download

// Searches the list from the front and gives -1 for an id that is not in it.
int fullScoreOf(int songId)
{
    for (const SongModel* song : SongManger::getInstance()->getSongList())
        if (song->getID() == songId) return song->getFullScore();
    return -1;
}

/// Every song of the list, with its figures a line; the argument is the frames a second.
void autoplayEverySong(benchmark::State& state)
{
    const int fps = static_cast<int>(state.range());
    std::vector<double> figures;
    for (auto _ : state)
        figures = inOwnProcess([fps] {
            PlayedBefore played({.fps = fps});
            Driver& game = *played.game;
            double songs = 0, clean = 0;
            for (const SongModel* song : SongManger::getInstance()->getSongList()) {
                // Songs without a positive full score are left out of both counts, as there is no
                // score to hold them to.
                if (song->getFullScore() <= 0) continue;
                const int id = song->getID();
                const std::string started = startSong(game, id);
                // A song that does not start is not played: its error stands in for the result, so
                // it still counts in `songs` but cannot be perfect.
                const AutoplayResult result = started.empty() ? autoplay(game) : AutoplayResult{.error = started};
                // The score is compared as well as the judgements, so a run of nothing but
                // perfects still fails if its total differs from the list's.
                const bool perfect = result.error.empty() && result.great + result.cool + result.missed == 0 &&
                                     result.score == fullScoreOf(id);
                std::printf("  %d at %d fps: %d perfect, %d great, %d cool, %d missed, score %d of %d%s%s\n", id, fps,
                            result.perfect, result.great, result.cool, result.missed, result.score, fullScoreOf(id),
                            result.error.empty() ? "" : ", ", result.error.c_str());
                songs += 1;
                clean += perfect;
            }
            return std::vector<double>{songs, clean};
        });
    // If the child came back without its figures, the counters stay unset and the indexes below
    // are not touched.
    if (figures.size() == 2) {
        state.counters["songs"] = figures[0];
        state.counters["allPerfect"] = figures[1];
    }
    showTarget(state, "every song all perfect with the list's full score");
}
BENCHMARK(autoplayEverySong)->Arg(30)->Arg(60)->Arg(144)->Iterations(1)->Unit(benchmark::kSecond);

// Picks one of the sorted values, without interpolating: of 200 values a share of 0.99 takes index
// 198, and a share of 1 gives 200, which is held to 199, the largest. No values give 0.
double percentile(std::vector<double> values, double share)
{
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

/// The game's own work in a frame of the densest song, its gold bonus stage too: update, input and timers, then
/// batching without rasterising. The frame that opens the result screen is reported on its own.
void densestSongFrameWork(benchmark::State& state)
{
    std::vector<double> figures;
    for (auto _ : state)
        figures = inOwnProcess([] {
            PlayedBefore played({});
            Driver& game = *played.game;
            // The empty vector fails the size check after the loop, so a song that did not start
            // reports no counters instead of zeros.
            if (!startSong(game, densestSong).empty()) return std::vector<double>{};
            std::vector<double> work;
            double drawCalls = 0;
            Renderer renderer;
            double resultFrame = 0;
            game.onEachFrame([&](double seconds) {
                const auto started = std::chrono::steady_clock::now();
                renderer.begin({director().getFrameSize(), windowSize()});
                director().draw(renderer);
                const std::chrono::duration<double> batching = std::chrono::steady_clock::now() - started;
                // The seconds handed over for the frame and the batching timed here are added:
                // 0.0005 s and 0.0002 s make 0.7 ms.
                const double ms = 1000 * (seconds + batching.count());
                // Frames with either dialog present stay out of `work`, so the opening does not
                // distort the percentiles. The dialog remains for later frames too, hence the
                // maximum of them all.
                if (game.find<GameOverDialog>() || game.find<GameReliveDialogNew>()) {
                    resultFrame = std::max(resultFrame, ms);
                    return;
                }
                work.push_back(ms);
                drawCalls = std::max(drawCalls, static_cast<double>(renderer.getDrawCalls()));
            });
            autoplay(game);
            // The callback holds references to locals of this function, so it is taken off before
            // they go.
            game.onEachFrame({});
            return std::vector<double>{percentile(work, 0.5),
                                       percentile(work, 0.99),
                                       percentile(work, 1),
                                       drawCalls,
                                       static_cast<double>(work.size()),
                                       resultFrame};
        });
    if (figures.size() == 6) {
        state.counters["p50_ms"] = figures[0];
        state.counters["p99_ms"] = figures[1];
        state.counters["max_ms"] = figures[2];
        // A p99 of 0.83 ms is 100 * 0.83 / 16.67, about 5 % of the frame.
        state.counters["p99_share_of_frame_pct"] = 100 * figures[1] / frameBudgetMs;
        state.counters["most_draw_calls"] = figures[3];
        state.counters["frames"] = figures[4];
        state.counters["result_opening_ms"] = figures[5];
    }
    showTarget(state, "p99 under 0.83 ms (5 % of a 60 Hz frame); at most 40 draw calls a frame");
}
BENCHMARK(densestSongFrameWork)->Iterations(1)->Unit(benchmark::kSecond);

/// Whole frames, drawn and read back, of the default 432x864 window on the software renderer, through a song; the
/// argument is the song. Also the frames in which a picture or a kind of node shows for the first time, which is when
/// an effect is first used: none may be late. The frame that opens the result screen is reported on its own.
void softwareWindowFrames(benchmark::State& state)
{
    const int songId = static_cast<int>(state.range());
    std::vector<double> figures;
    for (auto _ : state)
        figures = inOwnProcess([songId] {
            PlayedBefore played({.size = {432, 864}});
            Driver& game = *played.game;
            if (!startSong(game, songId).empty()) return std::vector<double>{};
            // Drawn once before the callback is set, so the cost of the very first picture is not
            // among the frames. The renderer's name below can be read only with a current GL
            // context.
            game.picture();
            std::printf("  drawn by %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
            std::vector<double> frames;
            std::set<std::string> seen;
            double worstFirstUse = 0, resultFrame = 0;
            std::string worstFirstUseOf;
            game.onEachFrame([&](double seconds) {
                // The drawing and reading back happen inside the callback, so their time is
                // measured here and added to the frame's own.
                const auto started = std::chrono::steady_clock::now();
                game.picture();
                const std::chrono::duration<double> drawing = std::chrono::steady_clock::now() - started;
                const double ms = 1000 * (seconds + drawing.count());
                if (game.find<GameOverDialog>() || game.find<GameReliveDialogNew>()) {
                    resultFrame = std::max(resultFrame, ms);
                    return;
                }
                frames.push_back(ms);
                std::string firsts;
                // The key joins the node's type and its picture, so a known picture on a new kind
                // of node counts as a first use, and so does a new picture on a known kind. Nodes
                // that are not shown are passed over and count when they first appear.
                for (const Node* node : game.findAll())
                    if (node->isShown())
                        if (const std::string key = typeid(*node).name() + (":" + pictureOf(*node));
                            seen.insert(key).second)
                            firsts += " " + pictureOf(*node);
                // In the first frame everything on the screen is new, so it is not taken as the
                // first use of an effect, though its time stays in `frames`.
                if (!firsts.empty() && frames.size() > 1 && ms > worstFirstUse) {
                    worstFirstUse = ms;
                    worstFirstUseOf = firsts;
                }
            });
            autoplay(game);
            game.onEachFrame({});
            std::printf("  the dearest first use:%s\n", worstFirstUseOf.c_str());
            // A frame is late when it takes longer than the budget of 1000 / 60, about 16.67 ms;
            // frames with a result dialog are not counted.
            const auto late = std::ranges::count_if(frames, [](double ms) { return ms > frameBudgetMs; });
            return std::vector<double>{percentile(frames, 0.5),
                                       percentile(frames, 0.99),
                                       percentile(frames, 1),
                                       static_cast<double>(late),
                                       static_cast<double>(frames.size()),
                                       worstFirstUse,
                                       resultFrame};
        });
    if (figures.size() == 7) {
        state.counters["p50_ms"] = figures[0];
        state.counters["p99_ms"] = figures[1];
        state.counters["max_ms"] = figures[2];
        state.counters["late_frames"] = figures[3];
        state.counters["frames"] = figures[4];
        state.counters["worst_first_use_ms"] = figures[5];
        state.counters["result_opening_ms"] = figures[6];
    }
    showTarget(state, "every frame within 16.7 ms (60 frames a second), the first use of each effect too");
}
// One iteration for each of the two songs, as a single one already plays the song through.
BENCHMARK(softwareWindowFrames)->Arg(densestSong)->Arg(snowSong)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace kestrune
