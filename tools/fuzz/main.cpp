// Coverage-guided fuzzing of one reader: KESTRUNE_FUZZ_TARGET names it, and the fuzzer's own options follow.
#include "tools/drive/driver.h"
#include "tools/fuzz/targets.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <string>

namespace {

const kestrune::fuzz::Target* target = nullptr;

/// Puts the reader's seeds in the first folder of the command line, where the fuzzer starts from.
void writeSeeds(int count, char** arguments)
{
    for (int index = 1; index < count; ++index) {
        const std::filesystem::path folder = arguments[index];
        if (arguments[index][0] == '-' || !std::filesystem::is_directory(folder)) continue;
        int number = 0;
        for (const std::string& seed : target->seeds())
            std::ofstream(folder / ("seed_" + std::to_string(++number)), std::ios::binary) << seed;
        return;
    }
}

/// Keeps the process, and every thread that it starts from now on, on the processor that it runs on. The engine
/// decodes pictures and paints texts on threads of its own: side by side with the fuzzer's, each thread spends far
/// longer waiting for the others' writes to the coverage counters that they share than doing its work, and one after
/// the other they take a small part of the time.
void keepToOneProcessor()
{
    const int processor = sched_getcpu();
    if (processor < 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processor, &one);
    sched_setaffinity(0, sizeof one, &one);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments)
{
    const char* name = std::getenv("KESTRUNE_FUZZ_TARGET");
    target = kestrune::fuzz::targetNamed(name ? name : "");
    if (!target) {
        std::fprintf(stderr, "kestrune-fuzz: set KESTRUNE_FUZZ_TARGET to one of:");
        for (const kestrune::fuzz::Target& each : kestrune::fuzz::targets())
            std::fprintf(stderr, " %s", each.name);
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    keepToOneProcessor();
    kestrune::fuzz::launchGame();
    writeSeeds(*count, *arguments);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    target->read({reinterpret_cast<const char*>(data), size});
    // What the game asked of its host, and the sounds that it played, are let go: the fuzzer runs for as long as it
    // is let.
    kestrune::fuzz::launchGame().calls();
    kestrune::fuzz::launchGame().effects();
    return 0;
}
