#pragma once

#include "game/songs/song_model.h"

namespace kestrune {

/// The song catalogue, the chart of the song being played, and the game's door to the mixer.
class SongManger : public Object {
public:
    static constexpr std::size_t maxSongs = 500;
    /// Songs whose charts are kept read: the one being played, the one whose play field gives way to it, and the
    /// rhythm calibration's guide over it. Those of the songs before them are let go: a chart is read again when its
    /// song is played again, and one kept for each song played would grow with the list.
    static constexpr std::size_t chartsKept = 3;

    static SongManger* getInstance();

    // Catalogue. Entries stay valid for the whole run, also after `resetAll`.
    const std::vector<SongModel*>& getSongList() const { return mCatalogue.songs; }
    int getSongCount() const { return static_cast<int>(mCatalogue.songs.size()); }
    std::vector<SongSortModel*> getSongSortList() const { return mCatalogue.genres; }
    SongSortModel* getSongSortByID(int id) const;
    /// The songs with a place in the top list, best first.
    const std::vector<int>& topSongIds() const { return mCatalogue.topSongIds; }
    bool isNewSongJson(int id) const;
    /// No song has a second-mode chart.
    bool isNewModeSongJson(int /*id*/) const { return false; }
    /// The list among the app's files that suits this device.
    std::string getSongListFilePath() const;
    bool isValidSongListConfig(const std::string& path);
    /// Forgets the catalogue and reads it again. The records must be rebuilt afterwards.
    void resetAll();

    // Charts
    KESTRUNE_PROPERTY(SongModel*, Song);       ///< the song whose chart is loaded
    KESTRUNE_PROPERTY(SongModel*, CustomSong); ///< carries the chart of device music
    KESTRUNE_PROPERTY(bool, IsSongFinished);
    int getCurSongId() const { return mSong ? mSong->getID() : 0; }
    void loadSong(int id);
    /// Generates a chart for the chosen device music and makes it the current song.
    void randomSongData();
    /// The next note of the classic chart, or null. The last one comes with the finished flag set.
    SongNoteModel* nextTile();
    /// The block at a position of the new-format chart, or null. Only mode 0 has blocks.
    BlockAttribute* nextTile(int position, int mode = 0) const;
    /// Rewinds the classic chart.
    void reset();

    // Sound
    /// Plays nothing, and answers all bits set, while the sound switch is off.
    unsigned playEffect(const std::string& file, bool loop = false);
    void proLoadEffect(const std::string& file);
    void stopAllEffects();
    void playMusicBg(const std::string& file, bool loop);
    std::string getLastMusicName() const { return mLastMusic.name; }
    bool getLastMusicLoop() const { return mLastMusic.loop; }
    void pauseMusicBg();
    void resumeMusicBg();
    void stopMusicBg();
    void setBgMusicVolume(float volume);
    float getBgMusicVolum() const;
    void setCurrentTime(float seconds);
    /// Where a song's music is: among the downloads or among the app's files.
    std::string musicPath(int id) const;
    void palyLoadBgMusic(int id);

private:
    struct Catalogue {
        std::vector<SongModel*> songs;
        std::vector<SongSortModel*> genres;
        std::vector<int> newChartSongIds;
        std::vector<int> vbrSongIds;
        std::vector<std::pair<int, int>> topPlaces; ///< place, song id
        std::vector<int> topSongIds;
    };
    struct Music {
        std::string name;
        bool loop = false;
    };

    void readCatalogue();
    void readGenres();
    void readSongs();
    void readVbrIds();
    void initSongModel(SongModel& song, const std::string& cell, int column);
    void initTopVector();
    void loadSong_New();
    /// Makes the song the latest whose chart is kept, and lets go of the charts of the songs before the kept ones.
    void keepChartOf(SongModel& song);

    Catalogue mCatalogue;
    std::vector<Ref<Object>> mEveryEntry;
    std::string mLastChartPath;
    std::vector<SongModel*> mCharted; ///< the songs whose charts are kept, the latest last
    Music mLastMusic;
};

/// Plays a sound effect once, if the sound switch is on.
inline void playSound(const std::string& file)
{
    SongManger::getInstance()->playEffect(file);
}

/// The two clicks of buttons.
namespace sfx {
inline constexpr char button[] = "sfx/startBtn.mp3";
inline constexpr char menuClick[] = "sfx/menuClick.mp3";
} // namespace sfx

/// "1305.mp3" and "1305_s.mp3".
std::string musicFileName(int songId);
std::string previewFileName(int songId);

} // namespace kestrune
