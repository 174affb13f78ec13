#include "bench/own_process.h"
#include "bench/screen_steps.h"
#include "bench/target.h"
#include "engine/core/director.h"
#include "engine/core/input.h"
#include "game/home/rows/song_select_item.h"
#include "game/play/game_scene.h"
#include "game/result/game_over_dialog.h"
#include "game/songs/song_record_model.h"
#include "tools/drive/autoplay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <thread>

// The steps between screens as a player sees them: every frame drawn in a real window of 720x1280, under Xvfb when
// there is no display, and timed from the start of its work to the end of its drawing.
namespace kestrune {
namespace {

constexpr int shortSong = 1001;       ///< the guide song, the shortest of the list
constexpr double settleSeconds = 3.5; ///< a new screen's pieces slide in, and a pop-up of the day may follow
/// The loading scene's pacing: its steps, and the tick that then opens the home, each after the last.
constexpr int loadingTicks = 40;
constexpr double loadingTickSeconds = 0.032;
constexpr double frameMs = 1000.0 / 60;
/// The frames from the loading scene's first to the home's first: the last tick comes in the frame that reaches it,
/// and the home is drawn in the next one.
const int loadingFrames = static_cast<int>(std::ceil(loadingTicks * loadingTickSeconds * 1000 / frameMs)) + 1;

/// Says which step did not come, and gives no figures.
std::vector<double> stopped(const char* step)
{
    std::printf("  the step %s did not come\n", step);
    return {};
}

/// The frames of each step, in milliseconds.
class StepFrames {
public:
    explicit StepFrames(Driver& game) : mGame(game)
    {
        game.onEachFrame([this](double seconds) {
            if (mStep) mStep->push_back(1000 * seconds);
        });
    }
    ~StepFrames() { mGame.onEachFrame({}); }

    void begin(const std::string& step) { mStep = &mSteps[step]; }
    void end() { mStep = nullptr; }
    std::vector<double>& of(const std::string& step) { return mSteps[step]; }

    /// Worst frame and late frames of each step, in the order of `names`.
    std::vector<double> figures(const std::vector<std::string>& names)
    {
        std::vector<double> out;
        for (const std::string& name : names) {
            const std::vector<double>& frames = mSteps[name];
            out.push_back(frames.empty() ? 0 : std::ranges::max(frames));
            out.push_back(static_cast<double>(lateFrames(frames)));
            out.push_back(static_cast<double>(frames.size()));
        }
        return out;
    }

private:
    Driver& mGame;
    std::map<std::string, std::vector<double>> mSteps;
    std::vector<double>* mStep = nullptr;
};

/// The play button of the first song row in view whose song is free.
Node* playButtonInView(Driver& game)
{
    for (SongSelectItem* row : game.findAll<SongSelectItem>()) {
        if (!row->getRecord() || !row->getRecord()->getIsUnLock() || row->getRecord()->getItemType() != 0) continue;
        for (Node* node : game.findAll("mPlayBtn"))
            if (node->isRunning() && node->isShownAt(node->getWorldBox().centre()) &&
                row->getWorldBox().contains(node->getWorldBox().centre()))
                return node;
    }
    return nullptr;
}

/// Plays the song to the end; the step "play to result" keeps its last second of play and the result screen until
/// it has settled.
bool playToResult(Driver& game, StepFrames& steps, const std::string& step)
{
    steps.begin("playing");
    const bool finished = autoplay(game).error.empty() && game.until("GameOverDialog", 5);
    std::vector<double>& playing = steps.of("playing");
    const auto lastSecond = std::min<std::ptrdiff_t>(std::ssize(playing), 60);
    steps.of(step).assign(playing.end() - lastSecond, playing.end());
    playing.clear();
    steps.begin(step);
    game.wait(settleSeconds);
    steps.end();
    return finished;
}

const std::vector<std::string> stepNames = {"launch_to_home",   "home_pop_up_closed", "first_wheel_on_home_list",
                                            "home_to_play",     "play_to_result",     "replay",
                                            "replay_to_result", "result_to_home",     "quit_pop_up_open_close"};

/// Launch, home, a song, its replay and home again, one step after another in one process.
void inWindowStepsBetweenScreens(benchmark::State& state)
{
    std::vector<double> figures;
    for (auto _ : state)
        figures = inOwnProcess([] {
            const TempFolder folder;
            markPlayedBefore(folder.path());
            // From the start of the process's game, its window opened first, to the home scene's first frame drawn.
            const auto launched = Clock::now();
            Driver game({.dataFolder = folder.path(), .size = {720, 1280}, .onScreen = true});
            if (!game.error().empty()) {
                std::printf("  the game in a window did not start: %s\n", game.error().c_str());
                return std::vector<double>{};
            }
            StepFrames steps(game);
            steps.begin("launch_to_home");
            // Paced as the window would be, 60 frames a second at most, so that the milliseconds are the player's.
            const auto paced = Clock::now();
            double firstFrameMs = 0;
            // Until a frame that began with the home as the running scene, and so drew it: a scene asked for in a
            // frame is entered once that frame is shown, and drawn in the next one.
            for (int frame = 1; frame < 1800; ++frame) {
                const bool drawsHome = game.scene() == "HomeScene";
                game.frame();
                if (frame == 1) firstFrameMs = msSince(launched);
                if (drawsHome) break;
                std::this_thread::sleep_until(paced + std::chrono::microseconds(frame * 1'000'000 / 60));
            }
            const double homeMs = msSince(launched);
            const double launchFrames = static_cast<double>(steps.of("launch_to_home").size());
            game.wait(settleSeconds);

            steps.begin("home_pop_up_closed");
            closePopUps(game);
            game.wait(1);

            steps.begin("first_wheel_on_home_list");
            for (int notch = 0; notch < 20; ++notch) {
                director().getInput().wheel({360, 640}, -1);
                game.wait(0.05);
            }
            game.wait(1);

            steps.begin("home_to_play");
            Node* play = playButtonInView(game);
            if (play) game.tap(play);
            if (!play || !untilPlaying(game)) return stopped("home_to_play");
            game.wait(1);
            steps.end();
            // The guide song, from here on, to keep the rest short.
            director().replaceScene(make<Scene>());
            game.frame();
            if (!startSong(game, shortSong).empty() || !untilPlaying(game)) return stopped("the short song");
            if (!playToResult(game, steps, "play_to_result")) return stopped("play_to_result");

            steps.begin("replay");
            if (!game.tap("mReliveGameBtn") || !untilPlaying(game)) return stopped("replay");
            game.wait(1);
            steps.end();
            if (!playToResult(game, steps, "replay_to_result")) return stopped("replay_to_result");

            steps.begin("result_to_home");
            closePopUps(game);
            if (!game.tap("mBackHomeBtn") || !game.until("HomeScene", 10)) return stopped("result_to_home");
            game.wait(settleSeconds);

            steps.begin("quit_pop_up_open_close");
            game.back();
            game.wait(1);
            game.back();
            game.wait(1);
            steps.end();

            std::vector<double> out = steps.figures(stepNames);
            out.push_back(firstFrameMs);
            out.push_back(homeMs);
            out.push_back(launchFrames);
            return out;
        });
    if (figures.size() != stepNames.size() * 3 + 3) {
        state.SkipWithError("a step did not come");
        return;
    }
    double late = 0;
    for (std::size_t step = 0; step < stepNames.size(); ++step) {
        std::printf("%-44s worst_ms=%-6.1f late_frames=%-3d frames=%-5d target: no frame over 16.7 ms\n",
                    ("step " + stepNames[step]).c_str(), figures[3 * step], static_cast<int>(figures[3 * step + 1]),
                    static_cast<int>(figures[3 * step + 2]));
        late += figures[3 * step + 1];
    }
    // Its first frame, then one frame each 16.7 ms until the loading's last tick and the home's first frame next,
    // give or take one frame.
    const double firstFrameMs = figures[figures.size() - 3];
    std::printf("%-44s ms=%-6.0f frames=%-5d target: %d frames, under %.0f ms (first frame at %.0f ms, then %d "
                "ticks of %.0f ms at 60 frames a second)\n",
                "launch to home's first frame", figures[figures.size() - 2], static_cast<int>(figures.back()),
                loadingFrames, firstFrameMs + loadingFrames * frameMs, firstFrameMs, loadingTicks,
                loadingTickSeconds * 1000);
    state.counters["late_frames"] = late;
    showTarget(state, "late_frames 0: no frame over 16.7 ms in any step");
}
BENCHMARK(inWindowStepsBetweenScreens)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace kestrune
