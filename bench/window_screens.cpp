#include "bench/own_process.h"
#include "bench/screen_steps.h"
#include "bench/target.h"
#include "engine/core/director.h"
#include "engine/graphics/renderer.h"
#include "engine/io/files.h"
#include "engine/widgets/table_view.h"
#include "game/app/home_scene.h"
#include "game/home/level_layer.h"
#include "game/home/rows/song_select_item.h"
#include "game/result/over_reward_node.h"
#include "game/ui/layout.h"
#include "tools/drive/autoplay.h"
#include "tools/drive/screens.h"

#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <functional>

// The main screens in a real window of 720x1280: what each fills, and the home list of a long catalogue scrolled. The
// game's own frame loop measures the rest, on the wall clock (bench/real_loop).
namespace kestrune {
namespace {

constexpr Size window{720, 1280};

/// A game at home in a window of its own, its pop-ups of the day closed; none, having said why, when it cannot start
/// or open its window.
Driver* atHome(std::optional<Driver>& game, const TempFolder& folder, std::vector<std::string> settings = {})
{
    markPlayedBefore(folder.path());
    game.emplace(
        DriverOptions{.dataFolder = folder.path(), .size = window, .settings = std::move(settings), .onScreen = true});
    if (!game->error().empty()) {
        std::printf("  the game in a window did not start: %s\n", game->error().c_str());
        return nullptr;
    }
    game->until("HomeScene", 30);
    game->wait(3.5);
    closePopUps(*game);
    game->wait(1);
    return &*game;
}

/// The catalogue with copies of its songs under new ids until it holds `songs` rows in all, as the remote song list
/// would give it.
void writeCatalogue(const std::string& folder, int songs)
{
    // The baked files lie beside this program, and the game that would find them has not started yet.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string list = files::read(program + "/assets/data/song_list.csv").value_or("");
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = list.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(list.substr(at, end - at));
    if (lines.size() < 2) return;
    std::vector<std::string> plain; // songs without banners or strips, by the column after the id and title
    for (std::size_t row = 1; row < lines.size(); ++row)
        if (lines[row].find(",0,") != std::string::npos && std::ranges::count(lines[row], ',') > 12)
            plain.push_back(lines[row].substr(lines[row].find(',', lines[row].find(',') + 1)));
    std::string text = list;
    for (int row = static_cast<int>(lines.size()); row <= songs && !plain.empty(); ++row)
        text += fmt::format("{},{}{}\n", row, 6000 + row, plain[static_cast<std::size_t>(row) % plain.size()]);
    files::createDirectory(folder + "/data");
    files::write(folder + "/data/song_list.csv", text);
}

/// The home list itself, its rows, banners and strips, scrolled by 20 points a frame over its first 4000 points and
/// back, drawn in the window; the argument is the songs in the catalogue.
void inWindowHomeListScroll(benchmark::State& state)
{
    const int songs = static_cast<int>(state.range());
    std::vector<double> figures;
    for (auto _ : state)
        figures = inOwnProcess([songs] {
            const TempFolder folder;
            writeCatalogue(folder.path(), songs);
            std::optional<Driver> started;
            if (!atHome(started, folder, {"remote_songlist=true"})) return std::vector<double>{};
            Driver& game = *started;
            LevelLayer* page = game.find<LevelLayer>();
            TableView* table = nullptr;
            for (TableView* view : game.findAll<TableView>())
                for (const Node* up = view; page && up && !table; up = up->getParent())
                    if (up == page) table = view;
            if (!table) return std::vector<double>{};
            const float top = table->getViewSize().height - table->getContainerSize().height;
            std::vector<double> frames;
            game.onEachFrame([&](double taken) { frames.push_back(1000 * taken); });
            float travelled = 0, step = 20;
            for (int frame = 0; frame < 400; ++frame) {
                travelled += step;
                if (travelled <= 0 || travelled >= 4000) step = -step;
                table->setContentOffset({0, top + travelled});
                game.frame();
            }
            game.onEachFrame({});
            return std::vector<double>{percentileOf(frames, 0.5), percentileOf(frames, 1),
                                       static_cast<double>(lateFrames(frames)),
                                       static_cast<double>(page->getRows().size())};
        });
    if (figures.size() != 4) return state.SkipWithError("the home list did not come");
    std::printf("%-44s p50_ms=%-5.1f worst_ms=%-5.1f late_frames=%-3d rows=%-4d target: every frame within 16.7 ms\n",
                fmt::format("home list scrolled, {} songs", songs).c_str(), figures[0], figures[1],
                static_cast<int>(figures[2]), static_cast<int>(figures[3]));
    state.counters["late_frames"] = figures[2];
    showTarget(state, "late_frames 0");
}
BENCHMARK(inWindowHomeListScroll)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond);

/// Plays the song through to its result screen, and puts a reward offer of that kind in place of the one drawn at
/// random as it comes, so that each is measured as a player sees it: at the same moment of the celebration.
bool untilResultOffering(Driver& game, OverRewardKind kind)
{
    constexpr double resultSeconds = 3; // the stars are in, the confetti falls
    autoplay(game);
    if (!game.until("GameOverDialog", 5)) return false;
    const std::uint64_t opened = director().getFrameCount();
    if (!game.until("mOverRewardNode", resultSeconds)) return false;
    Node* drawn = game.find("mOverRewardNode");
    Node& parent = *drawn->getParent();
    const Placement where{
        .at = drawn->getPosition(), .depth = drawn->getDepth(), .name = "mOverRewardNode", .scale = drawn->getScale()};
    drawn->removeFromParent();
    place(parent, OverRewardNode::create(kind), where);
    game.wait(resultSeconds - static_cast<double>(director().getFrameCount() - opened) * game.frameSeconds());
    closePopUps(game);
    return true;
}

/// What each main screen fills in a frame, in whole windows, as the renderer counts it: at rest, where only what
/// changed is drawn, and whole, as in a frame where all of it changes. Play is measured with its rows running, and the
/// result screen with each reward that it may offer.
void screensFilled(benchmark::State& state)
{
    constexpr int restFrames = 30;
    const std::vector<std::string> popUps = {
        "DailyChallengeDialog", "DailySignDialog",   "DailyRewardDialog",   "TurntableDialog", "EggReward",
        "EvaluationDialog",     "TaskDialog",        "NoteRaceDialog",      "StoreDialog",     "GiveSkinDialog",
        "GiveSongDialog",       "BannersLiheDialog", "ActivityRewardDialog"};
    const std::vector<std::pair<OverRewardKind, std::string>> rewards = {
        {OverRewardKind::Gift, "result, a gift offered"},
        {OverRewardKind::Box, "result, a box offered"},
        {OverRewardKind::Wheel, "result, a wheel offered"}};
    std::vector<std::string> measured = {"home"}; // in the order measured
    measured.insert(measured.end(), popUps.begin(), popUps.end());
    measured.insert(measured.end(), {"shop", "play"});
    for (const auto& [kind, name] : rewards)
        measured.push_back(name);
    std::vector<double> flat; // at rest and whole, for each
    for (auto _ : state) {
        flat = inOwnProcess([&] {
            const TempFolder folder;
            markPlayedBefore(folder.path());
            Driver game({.dataFolder = folder.path(), .size = window});
            std::vector<double> out;
            const auto oneFrame = [&] { game.frame(); };
            const auto measure = [&](const std::function<void()>& step) {
                game.picture(); // what changed since the last screen
                double atRest = 0, whole = 0;
                for (int frame = 0; frame < restFrames; ++frame) {
                    step();
                    game.picture();
                    atRest += game.filledScreens() / restFrames;
                    whole += game.filledScreensWhole() / restFrames;
                }
                out.insert(out.end(), {atRest, whole});
            };
            game.until("HomeScene", 30);
            game.wait(3.5);
            closePopUps(game);
            game.wait(1);
            measure(oneFrame);
            for (const std::string& popUp : popUps) {
                openScreen(game, popUp);
                measure(oneFrame);
                for (Node* node : game.findAll(popUp))
                    node->removeFromParent();
                game.wait(0.5);
            }
            game.tap(HomeScene::shopPage);
            game.wait(1);
            measure(oneFrame);
            for (const auto& [kind, name] : rewards) {
                if (!startSong(game, 1001).empty() || !untilPlaying(game)) return std::vector<double>{};
                if (kind == rewards.front().first) {
                    autoplay(game, 0, 3); // the rows running
                    measure([&] { autoplay(game, 0, game.frameSeconds()); });
                }
                if (!untilResultOffering(game, kind)) return std::vector<double>{};
                measure(oneFrame);
            }
            return out;
        });
    }
    if (flat.size() != 2 * measured.size()) return state.SkipWithError("a screen did not come");
    std::vector<std::string> shown = {"home", "shop", "play"};
    for (const auto& [kind, name] : rewards)
        shown.push_back(name);
    shown.insert(shown.end(), popUps.begin(), popUps.end());
    for (const std::string& name : shown) {
        const auto at = 2 * static_cast<std::size_t>(std::ranges::find(measured, name) - measured.begin());
        std::printf("%-44s at_rest=%-5.2f whole=%-5.2f target: at most 2 windows a frame, stencils included\n",
                    ("windows filled, " + name).c_str(), flat[at], flat[at + 1]);
    }
    showTarget(state, "each screen fills at most 2 windows a frame, at rest and whole");
}
BENCHMARK(screensFilled)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace kestrune
