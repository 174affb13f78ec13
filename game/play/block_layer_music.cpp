#include "engine/io/files.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/play/block_layer.h"
#include "game/play/seek_factors.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"

// The song's music: started with the rows, and put back on the play time whenever the rows go on again.
namespace kestrune {
namespace {

constexpr float seekDelay = 0.4f;   ///< seconds: the decoder has settled by then
constexpr float volumeDelay = 0.6f; ///< seconds: silent until the seek has been heard
constexpr char seekKey[] = "setCurrentTime";
constexpr char volumeKey[] = "mSongMp3Num";

} // namespace

void BlockLayer::showSong()
{
    mRun.playTime = 0;
    mRun.scrolled = 0;
    const int id = mSong.song ? mSong.song->getID() : mSong.musicId;
    const std::string name = musicFileName(id);
    const bool downloaded = gameData().isDownLoaDingSongString(name, false);
    SongManger::getInstance()->playMusicBg((downloaded ? files::writablePath() + "mp3/" : "cv/") + name, false);
    showSongTime();
}

void BlockLayer::showLocalSong()
{
    SongManger::getInstance()->playMusicBg(files::writablePath() + "musicCache.mp3", false);
    showSongTime();
}

void BlockLayer::showSongTime()
{
    SongManger& songs = *SongManger::getInstance();
    songs.setBgMusicVolume(0);
    // The play time is read when the seek is made: the rows have run on meanwhile, and so has the music.
    scheduleOnce(seekKey, seekDelay, [this] {
        const float factor = mSong.vbr ? vbrSeekFactor() : playSeekFactor();
        SongManger::getInstance()->setCurrentTime(static_cast<float>(mRun.playTime * factor));
    });
    scheduleOnce(volumeKey, volumeDelay, [] { SongManger::getInstance()->setBgMusicVolume(1); });
}

void BlockLayer::trackStartEvent()
{
    if (!mSong.song) return;
    const std::string values = std::to_string(mSong.song->getID()) + ";" + gameData().getCurSongMethod();
    FirebaseAnalyticsService::getInstance()->trackMultiEvent("Game_Enter", "song_id;method", values);
}

} // namespace kestrune
