#include "bench/target.h"
#include "engine/core/director.h"
#include "game/home/rows/song_select_item.h"
#include "game/home/song_cells.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "tools/drive/driver.h"

#include <sys/wait.h>
#include <unistd.h>

namespace kestrune {
namespace {

/// Runs in a process of its own, since the game's singletons last as long as theirs, and answers a number.
int inChild(const std::function<int()>& run)
{
    int channel[2];
    if (pipe(channel) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        const int answer = run();
        (void)!write(channel[1], &answer, sizeof answer);
        _exit(0);
    }
    int answer = -1;
    (void)!read(channel[0], &answer, sizeof answer);
    waitpid(child, nullptr, 0);
    close(channel[0]);
    close(channel[1]);
    return answer;
}

/// Frames from the loading scene's first to the home scene's first, on a launch after the first.
void relaunchToHome(benchmark::State& state)
{
    constexpr int loadingTicks = 40;
    constexpr int framesPerTick = 2;
    char folder[] = "/tmp/kestrune-bench-XXXXXX";
    if (!mkdtemp(folder)) return state.SkipWithError("no temporary folder");
    inChild([&] {
        Driver first({.dataFolder = folder, .emptyScene = true});
        gameData().setIsFirstGame(false); // as the guide song's end does
        return 0;
    });

    int frames = 0;
    for (auto _ : state)
        frames = inChild([&] {
            Driver game({.dataFolder = folder});
            int count = 1;
            for (; game.scene() != "HomeScene" && count < 1000; ++count)
                game.frame();
            return count;
        });
    state.counters["frames"] = frames;
    state.counters["limit"] = loadingTicks * framesPerTick * 1.25;
    showTarget(state, "frames at most the limit");
}
BENCHMARK(relaunchToHome)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A list of `state.range()` song rows, scrolled by 20 points a frame over its first 4000 points and back.
void scrollingSongList(benchmark::State& state)
{
    static Driver& game = *new Driver({.emptyScene = true}); // a process has one
    runningScene()->removeAllChildren();
    const SongList songs = searchableSongs();
    SongList rows;
    while (std::ssize(rows) < state.range())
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
    for (auto _ : state) {
        travelled += step;
        if (travelled <= 0 || travelled >= 4000) step = -step;
        view.setContentOffset({0, top + travelled});
        game.frame();
        renderer.begin({windowSize(), windowSize()});
        director().draw(renderer);
    }
    state.counters["drawCalls"] = renderer.getDrawCalls();
    state.counters["rows"] = static_cast<double>(game.findAll<SongSelectItem>().size());
    showTarget(state, "500 songs at most 1.2 times the time of 40");
}
BENCHMARK(scrollingSongList)->Arg(40)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kestrune
