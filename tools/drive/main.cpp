/*
 * Reads the command line into a DriverOptions and a script path, builds one Driver from them and
 * runs the script through it, printing a reply for each command. The option callbacks write
 * through references into main's locals, so those must outlive the CommandLine. The script is
 * checked before the driver is built, and the driver's own error before the first command runs.
 * What the replies say does not change the exit code.
 */
#include "desktop/command_line.h"
#include "engine/io/number_text.h"
#include "tools/drive/commands.h"

#include <fstream>
#include <iostream>

using namespace kestrune;

namespace {

// type_identity_t keeps the bounds out of deduction: Number comes from target alone, and plain
// literals such as 0 and 1000 convert to it.
template <typename Number>
auto numberInto(Number& target, std::type_identity_t<Number> least, std::type_identity_t<Number> most)
{
    return [&target, least, most](const std::string& text) {
        const std::optional<Number> number = parseNumber<Number>(text);
        // Text that does not parse leaves target as it was, but a number out of range is stored
        // before it is refused: "--fps 0" writes 0 and returns false. The target is good only
        // after true.
        target = number.value_or(target);
        return number && target >= least && target <= most;
    };
}

desktop::CommandLine commandLine(DriverOptions& options, std::string& script)
{
    constexpr std::int64_t endOfYear9999 = 253402300799;
    std::string description =
        "Runs the game off screen, on a clock that moves only when told to. Reads one command a line from SCRIPT or\n"
        "standard input, and answers each with one line of JSON. Points are design points, y up; a TARGET is the\n"
        "name or the class of a node. Empty lines and those that begin with # are passed over.\n\nCommands:";
    for (const std::string& usage : commandUsages())
        description += "\n  " + usage;
    return {
        .program = "kestrune-drive",
        .usage = "[--data DIR] [--seed N] [--now EPOCH] [--size WxH] [--fps N] [--set NAME=VALUE]... [SCRIPT]",
        .description = description,
        .options = {{"--data", "DIR", "the writable folder (default: a fresh temporary one)",
                     [&](const std::string& value) { return !(options.dataFolder = value).empty(); }},
                    {"--seed", "N", "seeds every random draw (default: 1)", numberInto(options.seed, 0, UINT32_MAX)},
                    {"--now", "EPOCH", "the wall clock at launch (default: 12 March 2025, noon in UTC)",
                     numberInto(options.now, 0, endOfYear9999)},
                    {"--size", "WxH", "the screen in pixels (default: 720x1280)",
                     [&](const std::string& value) { return desktop::parseSize(value, options.size); }},
                    {"--fps", "N", "frames a second (default: 60)", numberInto(options.fps, 1, 1000)}},
        .operand = &script,
    };
}

void runScript(Driver& driver, std::istream& script)
{
    for (std::string line; std::getline(script, line);) {
        if (line.ends_with('\r')) line.pop_back();
        // A line of blanks alone gives npos, which must be ruled out before line[start] is read.
        const std::size_t start = line.find_first_not_of(" \t");
        // endl flushes each reply, so a program that talks through pipes can read it before it
        // sends the next command.
        if (start != std::string::npos && line[start] != '#') std::cout << runCommand(driver, line) << std::endl;
    }
}

} // namespace

int main(int argc, char** argv)
{
    setDriverDefaults();
    DriverOptions options;
    std::string scriptPath;
    const desktop::CommandLine line = commandLine(options, scriptPath);
    if (const std::optional<int> exitCode = line.read(argc, argv)) return *exitCode;

    std::ifstream script(scriptPath);
    script.peek(); // a folder opens, but cannot be read
    // With no path the stream has failed too, hence the test for a name first. An empty file sets
    // only eofbit at the peek, which fail() ignores, and runs as a script without commands.
    if (!scriptPath.empty() && script.fail()) {
        line.complain("cannot read " + scriptPath);
        return desktop::exitCodeForBadUse;
    }
    Driver driver(options);
    if (!driver.error().empty()) {
        line.complain(driver.error());
        return EXIT_FAILURE;
    }
    runScript(driver, scriptPath.empty() ? std::cin : script);
    return EXIT_SUCCESS;
}
