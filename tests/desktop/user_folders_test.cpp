/*
 * Checks how the music folder is read from the text of a user-dirs file, given the home folder.
 */
#include "desktop/user_folders.h"

#include <gmock/gmock.h>

namespace kestrune::desktop {
namespace {

TEST(UserFolders, MusicIsWhereUserDirsSaysElseInTheHomeFolder)
{
    // A value counts if it is quoted at both ends and is absolute or begins with $HOME, which the
    // home folder replaces. Spaces before the name are allowed; a line that is commented out,
    // relative or lacks its closing quote leaves Music in the home folder.
    const std::pair<const char*, const char*> cases[] = {
        {"", "/home/ann/Music"},
        {"# a comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_MUSIC_DIR=\"$HOME/Musik\"\n", "/home/ann/Musik"},
        {"XDG_MUSIC_DIR=\"/srv/songs\"", "/srv/songs"},
        {"  XDG_MUSIC_DIR=\"$HOME/Tunes\"", "/home/ann/Tunes"},
        {"XDG_MUSIC_DIR=\"songs\"\n", "/home/ann/Music"}, // relative: passed over
        {"XDG_MUSIC_DIR=\"$HOME/Broken", "/home/ann/Music"},
        {"#XDG_MUSIC_DIR=\"/srv/songs\"", "/home/ann/Music"},
    };
    for (const auto& [text, folder] : cases)
        EXPECT_EQ(musicFolderOf(text, "/home/ann"), folder) << text;
    EXPECT_EQ(musicFolderOf("XDG_MUSIC_DIR=\"/srv/songs\"", ""), "");
}

} // namespace
} // namespace kestrune::desktop
