#include "bench/own_process.h"
#include "bench/target.h"
#include "engine/core/director.h"
#include "game/home/rows/song_select_item.h"
#include "game/home/song_cells.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "tools/drive/driver.h"

#include <chrono>

namespace kestrune {
namespace {

/// Frames from the loading scene's first to the home scene's first, on a launch after the first.
void relaunchToHome(benchmark::State& state)
{
    constexpr int loadingTicks = 40;
    constexpr int framesPerTick = 2;
    const TempFolder folder;
    inOwnProcess([&] {
        Driver first({.dataFolder = folder.path(), .emptyScene = true});
        gameData().setIsFirstGame(false); // as the guide song's end does
        return std::vector<double>{};
    });

    std::vector<double> frames;
    for (auto _ : state)
        frames = inOwnProcess([&] {
            Driver game({.dataFolder = folder.path()});
            int count = 1;
            for (; game.scene() != "HomeScene" && count < 1000; ++count)
                game.frame();
            return std::vector<double>{static_cast<double>(count)};
        });
    if (!frames.empty()) state.counters["frames"] = frames.front();
    state.counters["limit"] = loadingTicks * framesPerTick * 1.25;
    showTarget(state, "frames at most the limit");
}
BENCHMARK(relaunchToHome)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A list of `state.range()` song rows, scrolled by 20 points a frame over its first 4000 points and back. In a
/// process of its own, as every game is: one left running here would be inherited by each later benchmark's.
void scrollingSongList(benchmark::State& state)
{
    constexpr int frames = 5000;
    const auto songCount = static_cast<std::size_t>(state.range());
    std::vector<double> figures; // seconds a frame, draw calls, rows made
    for (auto _ : state) {
        figures = inOwnProcess([songCount] {
            Driver game({.emptyScene = true});
            const SongList songs = searchableSongs();
            SongList rows;
            while (rows.size() < songCount && !songs.empty())
                rows.push_back(songs[rows.size() % songs.size()]);
            auto* list = make<SongResultTable>(Size{720, 1043}, false);
            runningScene()->addChild(list);
            list->show(std::move(rows));
            game.frame();

            TableView& view = *list->getTableView();
            const float top = view.getViewSize().height - view.getContainerSize().height;
            float step = 20;
            float travelled = 0;
            Renderer renderer;
            const auto start = std::chrono::steady_clock::now();
            for (int frame = 0; frame < frames; ++frame) {
                travelled += step;
                if (travelled <= 0 || travelled >= 4000) step = -step;
                view.setContentOffset({0, top + travelled});
                game.frame();
                renderer.begin({windowSize(), windowSize()});
                director().draw(renderer);
            }
            const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
            return std::vector<double>{taken.count() / frames, static_cast<double>(renderer.getDrawCalls()),
                                       static_cast<double>(game.findAll<SongSelectItem>().size())};
        });
        if (figures.size() != 3) return state.SkipWithError("the list did not come");
        state.SetIterationTime(figures[0]);
    }
    state.counters["drawCalls"] = figures[1];
    state.counters["rows"] = figures[2];
    showTarget(state, "500 songs at most 1.2 times the time of 40");
}
BENCHMARK(scrollingSongList)->Arg(40)->Arg(500)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kestrune
