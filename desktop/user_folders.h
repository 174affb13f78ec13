#pragma once

#include <string>
#include <string_view>

namespace kestrune::desktop {

/// The folder that the XDG rules give for music: XDG_MUSIC_DIR in the text of a user-dirs.dirs file, with $HOME
/// filled in, else "Music" in the home folder. "" when there is no home.
std::string musicFolderOf(std::string_view userDirs, const std::string& home);

/// The player's own music folder, read from this session's environment and user-dirs.dirs.
std::string userMusicFolder();

} // namespace kestrune::desktop
