#include "desktop/host/music_cache.h"
#include "desktop/host/music_tags.h"
#include "desktop/host/services.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "game/platform/host_classes.h"
#include "game/platform/natives.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <thread>

namespace kestrune::desktop {
namespace {

const Setting musicFolderSetting{"music_dir", "", "the folder of the player's own music; empty for none"};
constexpr char cacheName[] = "musicCache.mp3"; ///< in the writable folder, where the play screen looks
constexpr float steppedMeasureSeconds = 1;
std::atomic<bool> measuringStepped = false;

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

/// Lists the folder as the phone's toolkit does, and loads only a song of the last listing: the game names it by the
/// id and the path of that listing, and no other file is read. A song is measured on a thread of its own, since an
/// hour of music takes half a minute, and answered later; a newer load stops the one before, which then answers
/// nothing.
class MusicFolder : public Service {
public:
    explicit MusicFolder(DesktopHost& host)
    {
        host.offer(hostClass::toolkit, "getLocalMusics", [this] { list(); });
        host.offer(hostClass::toolkit, "doLoad", [this](const std::string& path, int id) { return load(path, id); });
    }

private:
    void list()
    {
        mListed.clear();
        if (!musicFolderSetting.is(""))
            for (const std::filesystem::path& file : filesIn(musicFolderSetting.value()))
                if (std::optional<LocalMusicInfo> music = musicOf(file, static_cast<int>(mListed.size()))) {
                    native::toolkit::setMusicsInfo(*music);
                    mListed.push_back(std::move(*music));
                }
        native::toolkit::getMusicsFinish();
    }

    float load(const std::string& path, int id)
    {
        const auto song = std::ranges::find(mListed, id, &LocalMusicInfo::id);
        if (song == mListed.end() || song->path != path) {
            logWarning("song {} was not in the last listing of the music folder", id);
            return 0;
        }
        auto measured = std::make_shared<std::promise<float>>();
        unschedule(measuredKey);
        mMeasuring =
            std::jthread([source = song->path, cache = files::writablePath() + cacheName, measured](
                             std::stop_token stop) { measured->set_value(cacheSongOnTheBeat(source, cache, stop)); });
        mMeasured = measured->get_future();
        mWaited = 0;
        schedule(measuredKey, 0, [this, id](float seconds) { answerOnceMeasured(id, seconds); });
        return musicLoadsLater;
    }

    void answerOnceMeasured(int id, float seconds)
    {
        mWaited += seconds;
        const bool done = measuringStepped ? mWaited >= steppedMeasureSeconds
                                           : mMeasured.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (!done) return;
        unschedule(measuredKey);
        native::toolkit::onMusicLoaded(id, mMeasured.get());
    }

    static constexpr char measuredKey[] = "measured";
    std::vector<LocalMusicInfo> mListed;
    std::jthread mMeasuring; ///< the last one: stopped, and waited for, by the next and at the end
    std::future<float> mMeasured;
    float mWaited = 0; ///< seconds since the last measuring began
};

} // namespace

std::unique_ptr<Service> startMusicFolder(DesktopHost& host)
{
    return std::make_unique<MusicFolder>(host);
}

void setMeasuringStepped(bool stepped)
{
    measuringStepped = stepped;
}

} // namespace kestrune::desktop
