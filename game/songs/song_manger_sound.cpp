/*
 * Forwards sound requests to the mixer and works out where a song's music file lies. Playing and
 * stopping effects depends on the player's voice setting, while preloading and the music calls do
 * not ask it.
 */
#include "engine/audio/mixer.h"
#include "engine/io/files.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"

namespace kestrune {

std::string musicFileName(int songId)
{
    return std::to_string(songId) + ".mp3";
}

std::string previewFileName(int songId)
{
    return std::to_string(songId) + "_s.mp3";
}

unsigned SongManger::playEffect(const std::string& file, bool loop)
{
    // With the voice setting off nothing is played, and the caller gets noEffect in place of a
    // handle.
    return gameData().getIsVoiceEnable() ? mixer().playEffect(file, loop) : noEffect;
}

void SongManger::proLoadEffect(const std::string& file)
{
    mixer().preloadEffect(file);
}

void SongManger::stopAllEffects()
{
    if (gameData().getIsVoiceEnable()) mixer().stopAllEffects();
}

void SongManger::playMusicBg(const std::string& file, bool loop)
{
    // Remembers the file and its loop flag; pausing or stopping leaves them in place, and resetAll
    // clears them.
    mLastMusic = {file, loop};
    mixer().playMusic(file, loop);
}

void SongManger::pauseMusicBg()
{
    mixer().pauseMusic();
}

void SongManger::resumeMusicBg()
{
    mixer().resumeMusic();
}

void SongManger::stopMusicBg()
{
    mixer().stopMusic();
}

void SongManger::setBgMusicVolume(float volume)
{
    mixer().setMusicVolume(volume);
}

float SongManger::getBgMusicVolum() const
{
    return mixer().musicVolume();
}

void SongManger::setCurrentTime(float seconds)
{
    mixer().seekMusic(seconds);
}

std::string SongManger::musicPath(int id) const
{
    const std::string name = musicFileName(id);
    // The name is the same in both places: song 1001 is "mp3/1001.mp3" below the writable path or
    // "cv/1001.mp3" among the app's files.
    return (gameData().isDownLoaDingSongString(name, false) ? files::writablePath() + "mp3/" : "cv/") + name;
}

void SongManger::palyLoadBgMusic(int id)
{
    mixer().preloadMusic(musicPath(id));
}

} // namespace kestrune
