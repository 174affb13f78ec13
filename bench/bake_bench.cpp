/*
 * Times a bake of the content directory into a fresh temporary folder, then runs the same bake
 * again over its own output to see how much is baked a second time. The length of the baked songs,
 * read back from the MP3 files, turns the first time into a speed relative to playing the music.
 * Both runs share one set of settings and planners, so the second starts from what the first left
 * on disk.
 */
#include "bench/target.h"
#include "tools/bake/art/art.h"
#include "tools/bake/core/files.h"
#include "tools/bake/core/runner.h"
#include "tools/bake/sound/plan_sound.h"
#include "tools/bake/tables/tables.h"

#include <chrono>
#include <filesystem>
#include <sndfile.h>

namespace kestrune {
namespace {

using namespace bake;

/// How long the songs play; their previews and clips are not counted.
double musicSeconds(const std::string& outputDir)
{
    double seconds = 0;
    for (const std::string folder : {"/assets/cv/", "/server/mp3/"}) {
        for (const std::string& file : filesBelow(outputDir + folder, ".mp3")) {
            if (file.ends_with("_s.mp3")) continue;
            // libsndfile wants this structure zeroed before a file is opened for reading. It
            // counts frames per channel, so 441000 frames at 44100 Hz add 10 seconds in mono and
            // stereo alike. A file that does not open adds nothing.
            SF_INFO info{};
            if (SNDFILE* sound = sf_open((outputDir + folder + file).c_str(), SFM_READ, &info)) {
                seconds += static_cast<double>(info.frames) / info.samplerate;
                sf_close(sound);
            }
        }
    }
    return seconds;
}

/// Bakes all of content/ into an empty folder, and then again. The argument is the number of threads. The npm
/// packages of the build's own bake are borrowed: fetching them is not baking.
void bakeFromNothing(benchmark::State& state)
{
    // mkdtemp writes over the six X's in place and returns the same buffer, so the name must be a
    // writable string.
    std::string folder = std::filesystem::temp_directory_path().string() + "/kestrune-bake-bench-XXXXXX";
    const Settings settings{KESTRUNE_CONTENT_DIR, mkdtemp(folder.data()), 0x1234, static_cast<unsigned>(state.range())};
    std::filesystem::create_directories(settings.workDir());
    std::filesystem::create_directory_symlink(KESTRUNE_BAKE_DIR "/bake/packages", settings.workDir() + "/packages");
    const std::vector<Planner> planners{{"art", planArt}, {"sound", planSound}, {"tables", planTables}};

    double seconds = 0;
    BakeReport first;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        first = runBake(settings, planners);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const auto start = std::chrono::steady_clock::now();
    // Outside the benchmark's loop, so that the reported time is that of the first bake alone.
    const BakeReport again = runBake(settings, planners);
    const double againSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const double music = musicSeconds(settings.outputDir);
    state.counters["files"] = first.baked;
    state.counters["problems"] = static_cast<double>(first.problems.lines().size());
    state.counters["musicSeconds"] = music;
    // An hour of music baked in 120 seconds gives 3600 / 120 = 30.
    state.counters["timesFasterThanMusic"] = music / seconds;
    state.counters["bakedAgain"] = again.baked;
    state.counters["againSeconds"] = againSeconds;
    showTarget(state, "timesFasterThanMusic at least 20, no problems, bakedAgain 0");
    // remove_all does not follow symbolic links, so the borrowed packages themselves stay.
    std::filesystem::remove_all(settings.outputDir);
}
// One iteration, as another would find the first one's output and no longer start from nothing.
BENCHMARK(bakeFromNothing)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
} // namespace kestrune
