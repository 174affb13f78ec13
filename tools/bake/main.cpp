/*
 * Runs the baker from the command line. main reads the options as pairs of name and value, and run
 * then either lists missing strings or bakes and, if asked, draws a contact picture. Problems go
 * to stderr and decide the exit code: 0 without any, 1 with some. A command line that cannot be
 * used gives 2.
 */
#include "tools/bake/art/art.h"
#include "tools/bake/core/files.h"
#include "tools/bake/core/runner.h"
#include "tools/bake/core/text.h"
#include "tools/bake/sound/plan_sound.h"
#include "tools/bake/tables/strings.h"
#include "tools/bake/tables/tables.h"

#include <chrono>
#include <fmt/format.h>
#include <thread>

namespace kestrune::bake {
namespace {

constexpr std::string_view usage = R"(Usage: kestrune-bake [OPTION]...
Bakes what has changed in content/ into assets/ and server/.

  --only KIND      bake only art, sound or tables
  --sheet NAME     bake only art, and draw all of content/art/NAME.svg into bake/contact.png
  --gaps LANGUAGE  bake nothing; list the strings that a language lacks ("all" counts them)
  --content DIR    the sources
  --out DIR        the folder that gets assets/ and server/
  --threads N
)";

// Each name serves twice: --only compares it with its value, and the runner looks up the code
// digest of the folder with that name. It is also what the ledger stores, so entries under a
// changed name would belong to no planner.
std::vector<Planner> allPlanners()
{
    return {
        {"art", planArt},
        {"sound", planSound},
        {"tables", planTables},
    };
}

struct Options {
    // hardware_concurrency may return 0 where the number is unknown; the runner then uses one
    // thread.
    Settings settings{KESTRUNE_CONTENT_DIR, KESTRUNE_BAKE_DIR, KESTRUNE_RESOURCE_KEY,
                      std::thread::hardware_concurrency()};
    std::vector<Planner> planners = allPlanners();
    std::string sheet;
    std::string gaps;
};

// Returns false for an unknown name or an unusable value, upon which main prints the usage.
// Options apply in the order given.
bool applyOption(Options& options, std::string_view name, const std::string& value)
{
    if (name == "--content") {
        options.settings.contentDir = value;
    } else if (name == "--out") {
        options.settings.outputDir = value;
    } else if (name == "--sheet") {
        options.sheet = value;
        // The planners are narrowed further, not reset, so "--only sound --sheet x" leaves none
        // and is refused.
        return applyOption(options, "--only", "art");
    } else if (name == "--gaps") {
        options.gaps = value;
    } else if (name == "--threads") {
        // Text that is no number becomes 0, which the range check refuses. Fractions are cut off:
        // 2.5 gives 2 threads.
        const double threads = numberFrom(value).value_or(0);
        if (threads < 1 || threads > 256) return false;
        options.settings.threads = static_cast<unsigned>(threads);
    } else if (name == "--only") {
        std::erase_if(options.planners, [&](const Planner& planner) { return planner.folder != value; });
        return !options.planners.empty();
    } else {
        return false;
    }
    return true;
}

int exitCode(const Problems& problems)
{
    for (const std::string& line : problems.lines())
        fmt::print(stderr, "{}\n", line);
    return problems.empty() ? 0 : 1;
}

int listGaps(const Options& options)
{
    Problems problems;
    fmt::print("{}", stringGaps(options.settings, options.gaps, problems));
    return exitCode(problems);
}

void drawContactPicture(const Options& options, Problems& problems)
{
    const std::string path = options.settings.workDir() + "/contact.png";
    const std::string picture = contactPicture(options.settings, options.sheet, problems);
    // Nothing is written without a picture, so one from an earlier run stays.
    if (picture.empty()) return;
    if (writeFile(path, picture))
        fmt::print("{}\n", path);
    else
        problems.add({path}, "cannot be written");
}

int run(const Options& options)
{
    if (!options.gaps.empty()) return listGaps(options);
    const auto start = std::chrono::steady_clock::now();
    BakeReport report = runBake(options.settings, options.planners);
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    fmt::print("Baked {} files, kept {}, removed {} in {:.1f} s\n", report.baked, report.kept, report.removed,
               time.count());
    // Drawn even if the bake had problems. It adds its own to the same report, so it has to come
    // before exitCode.
    if (!options.sheet.empty()) drawContactPicture(options, report.problems);
    return exitCode(report.problems);
}

} // namespace
} // namespace kestrune::bake

int main(int count, char** arguments)
{
    using namespace kestrune::bake;
    Options options;
    for (int index = 1; index < count; index += 2) {
        // --help ends up below this line, either because no value follows it or because
        // applyOption does not know it. A last option without its value gets there too.
        if (index + 1 < count && applyOption(options, arguments[index], arguments[index + 1])) continue;
        const bool wantsHelp = arguments[index] == std::string_view("--help");
        fmt::print(wantsHelp ? stdout : stderr, "{}", usage);
        return wantsHelp ? 0 : 2;
    }
    return run(options);
}
