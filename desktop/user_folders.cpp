/*
 * Finds the player's music folder in the text of user-dirs.dirs, parsed line by line; the parsing
 * takes its text and home as arguments, and only the last function reads the environment and the
 * disk.
 */
#include "desktop/user_folders.h"

#include "engine/io/files.h"

#include <cstdlib>

namespace kestrune::desktop {
namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The quoted value of a line `XDG_MUSIC_DIR="..."`, or "" for another line.
std::string_view musicValue(std::string_view line)
{
    constexpr std::string_view key = "XDG_MUSIC_DIR=\"";
    while (line.starts_with(' ') || line.starts_with('\t'))
        line.remove_prefix(1);
    if (!line.starts_with(key)) return {};
    line.remove_prefix(key.size());
    const std::size_t end = line.find('"');
    return end == std::string_view::npos ? std::string_view{} : line.substr(0, end);
}

} // namespace

std::string musicFolderOf(std::string_view userDirs, const std::string& home)
{
    if (home.empty()) return "";
    std::string folder = home + "/Music";
    for (std::size_t start = 0; start < userDirs.size();) {
        // A last line without a newline ends where the text ends; start then passes the size and
        // the loop stops.
        const std::size_t end = std::min(userDirs.find('\n', start), userDirs.size());
        const std::string_view value = musicValue(userDirs.substr(start, end - start));
        // With home /home/me, $HOME/Tunes loses its first five characters and gives
        // /home/me/Tunes. A relative value is passed over, and a later usable line replaces an
        // earlier one.
        if (value.starts_with("$HOME/") || value == "$HOME")
            folder = home + std::string(value.substr(5));
        else if (value.starts_with('/'))
            folder = value;
        start = end + 1;
    }
    return folder;
}

std::string userMusicFolder()
{
    const std::string home = environment("HOME");
    const std::string config = environment("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME counts as unset.
    const std::string file = (config.starts_with('/') ? config : home + "/.config") + "/user-dirs.dirs";
    return musicFolderOf(files::exists(file) ? files::read(file).value_or("") : "", home);
}

} // namespace kestrune::desktop
