#include "desktop/host/services.h"
#include "engine/core/log.h"
#include "engine/io/settings.h"
#include "game/platform/host_classes.h"
#include "game/platform/natives.h"

#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <algorithm>
#include <filesystem>

namespace kestrune::desktop {
namespace {

const Setting musicFolderSetting{"music_dir", "", "the folder of the player's own music; empty for none"};

/// Nothing for a file that is not music. The title falls back to the file's name.
std::optional<LocalMusicInfo> musicOf(const std::filesystem::path& file, int id)
{
    const TagLib::FileRef music(file.c_str());
    if (music.isNull() || !music.audioProperties() || music.audioProperties()->lengthInMilliseconds() <= 0)
        return std::nullopt;
    std::string title = music.tag() ? music.tag()->title().to8Bit(true) : "";
    if (title.empty()) title = file.stem().string();
    const std::string artist = music.tag() ? music.tag()->artist().to8Bit(true) : "";
    return LocalMusicInfo{title, file.string(), artist, music.audioProperties()->lengthInMilliseconds(), id};
}

/// The folder's own files, by name; the same order each time, so that an id keeps its song.
std::vector<std::filesystem::path> filesIn(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    if (error) logWarning("the music folder {} cannot be read: {}", folder, error.message());
    std::ranges::sort(files);
    return files;
}

/// Reports each file as the phone's toolkit does, then the end of the list.
void listMusic()
{
    int id = 0;
    if (!musicFolderSetting.is(""))
        for (const std::filesystem::path& file : filesIn(musicFolderSetting.value()))
            if (const std::optional<LocalMusicInfo> music = musicOf(file, id)) {
                native::toolkit::setMusicsInfo(*music);
                ++id;
            }
    native::toolkit::getMusicsFinish();
}

} // namespace

void offerMusicFolder(DesktopHost& host)
{
    host.offer(hostClass::toolkit, "getLocalMusics", listMusic);
}

} // namespace kestrune::desktop
