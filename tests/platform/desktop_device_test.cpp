/*
 * Checks how the desktop answers for phone services such as country, toasts, the browser and the
 * music folder. Values passed to game.set steer the answers, so they have to be in place before
 * the call they should affect. The browser and music tests work on real files under the writable
 * path.
 */
#include "engine/io/files.h"
#include "game/platform/device_library.h"
#include "game/platform/remote_config_library.h"
#include "tests/platform/platform_fixture.h"

#include <sys/stat.h>

#include <fstream>

namespace kestrune {
namespace {

using DesktopDevice = OnAScreen;

TEST_F(DesktopDevice, AnswersFromTheEnvironmentAndTheSettings)
{
    const FunctionLibrary& kit = *FunctionLibrary::getInstance();
    for (const char* machines : {"country=", "memory=0"}) // the driver's own answers are the same everywhere
        ASSERT_EQ(game.set(machines), "");
    // With the country setting empty the locale decides: sr_RS@latin gives RS, without the
    // modifier, and C.UTF-8 names no country.
    for (const auto& [locale, country] : {std::pair{"de_DE.UTF-8", "DE"}, {"C.UTF-8", ""}, {"sr_RS@latin", "RS"}}) {
        setenv("LC_ALL", locale, true);
        EXPECT_EQ(kit.getCurrentCountry(), country);
    }
    ASSERT_EQ(game.set("country=FR"), "");
    EXPECT_EQ(kit.getCurrentCountry(), "FR");
    EXPECT_EQ(kit.getBuildModel(), "desktop");
    EXPECT_THAT(gameData().getDeviceId(), testing::MatchesRegex("[0-9a-f]{16}"));
    EXPECT_GT(DeviceLibrary::getInstance()->getTotalMemory(), 100);
    // Here and below the second argument is the opposite of the expected result, so the answer
    // cannot simply be that argument handed back.
    EXPECT_FALSE(RemoteConfigLibrary::getInstance()->getBoolean("songlist", true));

    for (const char* setting : {"channel=Vivo", "network=off", "remote_songlist=true"})
        ASSERT_EQ(game.set(setting), "");
    EXPECT_EQ(kit.getChannel(), "Vivo");
    EXPECT_FALSE(kit.isNetworkConnected());
    EXPECT_TRUE(RemoteConfigLibrary::getInstance()->getBoolean("songlist", false));
}

TEST_F(DesktopDevice, AToastOutlivesItsSceneAndTakesNoTouches)
{
    FunctionLibrary::getInstance()->doAlert("Signed in");
    EXPECT_TRUE(screenTakesTaps());
    changeScene();
    EXPECT_TRUE(game.shows("Signed in"));
    EXPECT_TRUE(game.untilGone("hostToast", 3));
}

TEST_F(DesktopDevice, OnlyAWebAddressReachesTheBrowserAndNoShellReadsIt)
{
    const std::string browser = files::writablePath() + "browser";
    const std::string pipe = browser + ".pipe";
    // The script writes its first argument to a named pipe beside itself. Opening the pipe for
    // reading blocks until a writer opens it, so the test needs no polling.
    ASSERT_TRUE(files::write(browser, "#!/bin/sh\nprintf '%s\\n' \"$1\" > \"$0.pipe\"\n"));
    ASSERT_EQ(chmod(browser.c_str(), 0700) | mkfifo(pipe.c_str(), 0600), 0);
    game.set("browser=" + browser);

    FunctionLibrary::getInstance()->openWebUrl("/etc/passwd");
    EXPECT_TRUE(game.shows("cannot be opened"));
    // A shell would split or interpret these characters; receiving them unchanged shows that the
    // address travelled as one argument.
    const std::string url = "https://localhost/a b;$(exit)&'";
    FunctionLibrary::getInstance()->openWebUrl(url);
    std::string received;
    std::getline(std::ifstream(pipe), received);
    EXPECT_EQ(received, url);
}

TEST_F(DesktopDevice, ListsTheMusicFolderAsThePhoneDoes)
{
    const std::string folder = files::writablePath() + "music/";
    const std::string song = *files::read(files::fullPath("sfx/celebrate.mp3"));
    ASSERT_TRUE(files::createDirectory(folder));
    for (const char* name : {"b.mp3", "Zoë 🎹.mp3", "notes.txt"})
        ASSERT_TRUE(files::write(folder + name, name == std::string("notes.txt") ? "la la" : song));
    ASSERT_TRUE(files::createDirectory(folder + "inner.mp3"));
    int finished = 0;
    observers.on(notice::createLocalMusicDialog, [&] { ++finished; });

    FunctionLibrary& kit = *FunctionLibrary::getInstance();
    for (const std::string& setting :
         std::vector<std::string>{"music_dir=", "music_dir=/no/such/folder", "music_dir=" + folder}) {
        game.set(setting);
        kit.getLocalMusics();
        kit.getLocalMusics();
        game.frame();
    }
    // Three settings times two calls: an empty or missing folder reports completion too.
    EXPECT_EQ(finished, 6);
    std::vector<std::string> found;
    for (const LocalMusicInfo& music : kit.getLocalMusicList()) {
        found.push_back(music.name + " " + music.path.substr(folder.size()) + " " + std::to_string(music.id));
        EXPECT_GT(music.duration, 100);
    }
    // Two scans still leave two entries, so a scan replaces the list. The text file and the
    // directory inner.mp3 are left out.
    EXPECT_THAT(found, ElementsAre("Zoë 🎹 Zoë 🎹.mp3 0", "b b.mp3 1"));
}

} // namespace
} // namespace kestrune
