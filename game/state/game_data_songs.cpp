/*
 * Decides where a song's audio comes from, plays previews in the background and takes in a song
 * list from the remote configuration. resetSongInfo notes which songs and previews have to be
 * downloaded, and the later checks rely on those two lists. When a download ends, the callback
 * updates the record's state and, if the preview was being waited for, starts it through
 * setPlayBgSong.
 */
#include "game/state/game_data.h"

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/notifications.h"
#include "engine/io/files.h"
#include "engine/io/store.h"
#include "game/platform/remote_config_library.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/state/text.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr int byDownload = 1;
constexpr int downloadFailedToast = 1;

// The member pointer chooses which of a record's two download flags is compared, so songs and
// previews share one loop.
std::vector<int> idsWith(const int& (SongListing::*downloadFlag)() const, int flag)
{
    std::vector<int> ids;
    for (const SongRecordModel* record : SongRecordManager::getInstance()->getRecords())
        if ((record->*downloadFlag)() == flag) ids.push_back(record->getID());
    return ids;
}

std::string fileName(int songId, bool preview)
{
    return preview ? previewFileName(songId) : musicFileName(songId);
}

std::string downloadedPath(const std::string& name)
{
    return files::writablePath() + "mp3/" + name;
}

} // namespace

void GameData::resetSongInfo()
{
    // A snapshot: flags that change in the records later count only after another call.
    mDownloadSongs = getHaveSongs(byDownload);
    mDownloadPreviews = getHaveSongsST(byDownload);
}

std::vector<int> GameData::getHaveSongs(int flag) const
{
    return idsWith(&SongListing::getIsDownload, flag);
}

std::vector<int> GameData::getHaveSongsST(int flag) const
{
    return idsWith(&SongListing::getIsShiTingDownload, flag);
}

bool GameData::IsNeedDownLoad(int songId, bool preview) const
{
    // Both must hold: the song is on the download list and its file is absent. A song that is not
    // on the list never needs a download, even if no file is found here.
    return std::ranges::count(preview ? mDownloadPreviews : mDownloadSongs, songId) > 0 &&
           !isHaveFileData(fileName(songId, preview), false);
}

bool GameData::isDownLoaDingSongString(std::string_view name, bool preview) const
{
    const int songId = leadingInt(name);
    // The id is read from the name and the name built again from it, so a name with the right
    // number but another ending is refused.
    return name == fileName(songId, preview) &&
           std::ranges::count(preview ? mDownloadPreviews : mDownloadSongs, songId) > 0;
}

bool GameData::isHaveFileData(const std::string& name, bool preload) const
{
    const std::string path = downloadedPath(name);
    if (!isHaveFileDataStr(path)) return false;
    // Preloaded only after the check, so the mixer is not handed a missing or empty file.
    if (preload) mixer().preloadMusic(path);
    return true;
}

bool GameData::isHaveFile(const std::string& folder, const std::string& name, bool writable) const
{
    return files::exists((writable ? files::writablePath() : "") + folder + name);
}

bool GameData::isHaveFileDataStr(std::string_view path) const
{
    // An empty file counts as absent and will be downloaded again.
    return files::size(path) > 0;
}

void GameData::setDownLoadSongDataCallBack(int songId, bool success)
{
    SongRecordModel* record = SongRecordManager::getInstance()->getRecord(songId);
    if (!record) return;
    if (success) {
        // Only a preview still being waited for starts by itself; otherwise the finished download
        // just becomes ready.
        if (record->getIsUnDownLoad() == previewState::Waiting) {
            setCurrPlaySongIdx(songId);
            // Has to be cleared before the call below, which returns at once while a preview
            // counts as playing.
            mIsCurPlaySong = false;
            setPlayBgSong();
            notify(notice::previewChanged);
        }
        record->setIsUnDownLoad(previewState::Ready);
        return;
    }
    notifyInt(notice::toast, downloadFailedToast);
    record->setIsUnDownLoad(previewState::Missing);
    record->setIsPlaying(false);
    // Without a current song, later calls of setPlayBgSong do nothing until another one is chosen.
    setCurrPlaySongIdx(noSong);
    SongManger::getInstance()->stopMusicBg();
    mIsCurPlaySong = mIsCurPlaySongOk = false;
    notify(notice::previewChanged);
}

void GameData::setPlayBgSong(Object*)
{
    const int songId = getCurrPlaySongIdx();
    // Safe to call repeatedly: nothing restarts while a preview is playing, and none starts during
    // a game.
    if (songId == noSong || mIsCurPlaySong || mIsOpenGameScene) return;

    SongManger* songs = SongManger::getInstance();
    const std::string name = previewFileName(songId);
    const bool present = !IsNeedDownLoad(songId, true);
    // Songs on the download list play from the writable folder, the others from the bundled "cv/"
    // folder.
    if (present) songs->playMusicBg(isDownLoaDingSongString(name, true) ? downloadedPath(name) : "cv/" + name, true);
    // Both flags stay false while the file is missing, so a later call can try again.
    mIsCurPlaySong = mIsCurPlaySongOk = present;
    // While a video is showing, the volume is left as it is.
    if (!mCurIsShowVideo) songs->setBgMusicVolume(1);
}

void GameData::fetchRemoteSongList()
{
    const RemoteConfigLibrary& config = *RemoteConfigLibrary::getInstance();
    // Without a configured value the answer is no, and the present list stays in use.
    const bool wanted = config.getBoolean("songlist", false);
    logLine("DynamicSongList needDownload={}", wanted);
    if (!wanted) return;
    const std::string list = config.getString("songlist_remote", "");
    logLine("DynamicSongList rcSongListStr={}", list);
    if (list.empty()) return;

    const std::string folder = files::writablePath() + "data/";
    if (!files::createDirectory(folder)) {
        logWarning("DynamicSongList create dir({}) fail.", folder);
        return;
    }
    const std::string path = folder + "song_list.csv";
    // The list comes as one line with "&#x000A;" marking the line breaks. It is written before it
    // is checked because the check takes a path; a list that fails is removed again, so it cannot
    // be picked up later.
    if (files::write(path, splitToMultiLineText(list, "&#x000A;")) &&
        SongManger::getInstance()->isValidSongListConfig(path)) {
        logLine("DynamicSongList valid songlist need reload song list");
        // Just a request: the list in use is not exchanged here.
        mNeedReloadSongListConfig = true;
    } else {
        logWarning("DynamicSongList invalid songlist remove");
        files::remove(path);
    }
}

int GameData::getPreviousSongId() const
{
    // Until a song has been saved, the guide song counts as the previous one.
    return store().getInt(key::previousSongId.name, mGuideSongId);
}

void GameData::setPreviousSongId(int songId)
{
    // Compares with that fallback too, so setting the guide song while nothing is saved writes
    // nothing.
    if (songId != getPreviousSongId()) key::previousSongId.write(songId);
}

} // namespace kestrune
