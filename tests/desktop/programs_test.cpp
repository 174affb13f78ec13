/*
 * Runs the built kestrune and kestrune-drive through a shell and judges them by exit code,
 * standard output and log. A test calls run with a command line and, for the driver, a script on
 * standard input, which is answered with a line of JSON for each command. The fixture's temporary
 * folder holds the input and both captured streams, as well as the files that commands name by a
 * relative path. Runs within one test share that folder, so each overwrites the captures of the
 * run before, and Outcome carries their text out as copies.
 */
#include "engine/graphics/image.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/store.h"
#include "engine/io/temp_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <sstream>

namespace kestrune {
namespace {

using testing::HasSubstr;

class Programs : public testing::Test {
protected:
    struct Outcome {
        int exitCode;
        std::string output;
        std::string log;
    };

    /// Without a display, and with the test's folder as the working one.
    Outcome run(const std::string& command, const std::string& input = "")
    {
        files::write(folder / "in", input);
        // The command is not quoted: its first word completes the program's path and the shell
        // splits the rest into arguments. The folders are quoted, so they may hold spaces.
        const std::string line = fmt::format(
            "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR '{}'/{} <in >out 2>log",
            folder.path(), KESTRUNE_PROGRAM_DIR, command);
        // std::system gives a wait status, not an exit code; WEXITSTATUS takes the code out of it.
        const int status = std::system(line.c_str());
        return {WEXITSTATUS(status), files::read(folder / "out").value(), files::read(folder / "log").value()};
    }

    TempFolder folder;
};

TEST_F(Programs, ABadOptionGetsOneLineAndExitCodeTwo)
{
    const std::pair<const char*, const char*> cases[] = {
        {"kestrune --fast", "--fast"},
        {"kestrune --data", "needs a value"},
        {"kestrune --set network=maybe", "on, off"},
        {"kestrune --set nothing=1", "nothing"},
        {"kestrune --set network_timeout=nan", "network_timeout must be a number"},
        {"kestrune --set network_timeout=0", "network_timeout must be a number above 0"},
        {"kestrune --set network_longest=-600", "network_longest must be a number above 0"},
        {"kestrune-drive --set network_speed_window=0", "network_speed_window must be a number above 0"},
        {"kestrune-drive --size 720", "WxH"},
        {"kestrune-drive --fps 0", "--fps"},
        {"kestrune-drive absent.txt", "absent.txt"},
    };
    for (const auto& [command, complaint] : cases) {
        const Outcome outcome = run(command);
        EXPECT_EQ(outcome.exitCode, 2) << command;
        EXPECT_THAT(outcome.log, HasSubstr(complaint));
        // Counting line ends also requires the complaint to end in one.
        EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
    }
}

TEST_F(Programs, HelpListsTheSettingsOfEngineGameAndHost)
{
    const Outcome outcome = run("kestrune --help");
    EXPECT_EQ(outcome.exitCode, 0);
    // The line break, two spaces and the space after the name pin a whole entry, so
    // network_timeout cannot pass for network.
    for (const char* name : {"network", "content_url", "content_fallback_url", "time_url", "channel", "ads"})
        EXPECT_THAT(outcome.output, HasSubstr(fmt::format("\n  {} ", name)));
}

TEST_F(Programs, TheGameSaysWhyItCannotRun)
{
    const Outcome blind = run("kestrune --data saves");
    EXPECT_EQ(blind.exitCode, 1);
    EXPECT_THAT(blind.log, HasSubstr("no display"));

    // This process holds the store open while the program starts on the same folder, as run makes
    // "saves" relative to it. The second run has no display either, yet must complain of the other
    // copy, so that check may not wait for a display.
    KeyValueStore firstCopy;
    firstCopy.open(folder / "saves");
    const Outcome second = run("kestrune --data saves");
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_THAT(second.log, HasSubstr("already running"));
}

TEST_F(Programs, TheDriverAnswersEveryCommandWithOneLine)
{
    const std::pair<const char*, const char*> script[] = {
        {"wait 0.5", ""},
        {"wait soon", "usage: wait SECONDS"},
        {"tap 1 2 3", "usage: tap X Y, or tap TARGET"},
        {"tap Nothing", "there is no Nothing"},
        {"until Nothing 0.5", "no Nothing within 0.5 s"},
        {"open Nothing", "there is no screen named Nothing"},
        {"dance", "unknown command: dance"},
        {"set network=off", ""},
        {"background", ""},
        {"wait 1", ""},
        {"foreground", ""},
        {"shot absent/a.png", "cannot write absent/a.png"},
        {"shot a picture.png", ""},
        {"stats", ""},
    };
    // The remark and the blank line must get no answer: answers are paired with commands by order,
    // so an extra one would shift those after it.
    std::string input = "# a remark\n\n";
    for (const auto& [command, error] : script)
        input += command + std::string("\n");
    const Outcome outcome = run("kestrune-drive --size 180x360 --fps 30", input);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.log;

    std::istringstream lines(outcome.output);
    Json answer;
    for (const auto& [command, error] : script) {
        std::string line;
        std::getline(lines, line);
        answer = Json::parse(line);
        EXPECT_EQ(answer["ok"].asBool(), *error == '\0') << command;
        EXPECT_EQ(answer["error"].asString(), error) << command;
    }
    // The loop leaves the answer to stats here. At 30 frames a second "wait 0.5" and "until
    // Nothing 0.5" run 15 frames each, and "wait 1" between background and foreground adds none.
    EXPECT_EQ(answer["frames"].asInt(), 1 + 15 + 15) << "none run in the background";
    EXPECT_EQ(loadImage(folder / "a picture.png").value().height, 360);
}

TEST_F(Programs, TheSameSeedAndCommandsGiveTheSameRun)
{
    // The first run must list nodes, so two runs that fail alike do not pass as equal.
    const std::string script = "wait 8\ntap 360 500\nwait 1\ntree\nstats\n";
    const Outcome first = run("kestrune-drive --seed 5", script);
    EXPECT_THAT(first.output, HasSubstr("\"nodes\":[{"));
    EXPECT_EQ(run("kestrune-drive --seed 5", script).output, first.output);
}

} // namespace
} // namespace kestrune
