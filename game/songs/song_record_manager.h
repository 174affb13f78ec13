#pragma once

#include "game/songs/song_record_model.h"

#include <array>

namespace kestrune {

/// The player's records of all songs, and the start of play. Records stay valid for the whole run.
class SongRecordManager : public Object {
public:
    static constexpr int noteSongCount = 3;

    static SongRecordManager* getInstance();

    /// In catalogue order.
    const std::vector<SongRecordModel*>& getRecords() const { return mRecords; }
    int getRecordCount() const { return static_cast<int>(mRecords.size()); }
    SongRecordModel* getRecord(int id) const;
    /// Builds the records anew from the catalogue.
    void resetAll();

    // Saving. Those that take an id answer false when it has no record; the two bests also when not reached.
    void saveRecord(SongRecordModel* record, bool upload = true);
    bool saveBestScore(int id, int score);
    bool saveBestStarCount(int id, int stars);
    bool saveTryCount(int id, int tries);
    bool saveUnlock(int id, bool unlocked);
    bool saveIsUnlockType(int id, int type);
    /// Unlocked, with nothing left to pay.
    bool unlockForGood(int id) { return saveUnlock(id, true) && saveIsUnlockType(id, 0); }
    bool saveCollection(int id, bool favourite);
    bool saveFirstOverGetReword(int id, bool due);
    bool saveFirstEndless(int id, bool done);
    bool saveBannerGetLiheCountReword(int id, int count);
    bool saveBannerRewardList(int id, const std::string& flags);
    /// Saves a fresh unlocked record, also for a song that is not in the catalogue.
    bool saveEmptySongUnlock(int id);

    // Play
    KESTRUNE_PROPERTY(bool, IsGamePlaying);
    KESTRUNE_PROPERTY(SongRecordModel*, CurPlaySong);
    void startGamePlay(int id, bool fromFirstSong = false, bool openLoadingScene = true);
    /// Loads the chart and, if asked, goes to the game loading scene.
    void replaceSence(int id, bool fromFirstSong = false, bool openLoadingScene = true);
    /// Goes to the game loading scene with the chart that is loaded.
    void replaceCustomSence();

    // Pickers; null or "" when nothing qualifies.
    SongRecordModel* getNextPlaySong() const;
    SongRecordModel* getRoundRecord() const;
    SongRecordModel* getRoundRecordNew() const;
    /// Up to three items "id:-1", joined by "_".
    std::string getDailyChallengeSongStr() const;

    // The note race's songs of the day
    void resetNoteSong();
    int getNoteSongID(int index) const;
    bool getNoteSongSign(int index) const;
    void setNoteSongSign(int index);

    // Counters
    int getStarAllCount() const;
    int getUnlockAllCount() const;
    /// Whether no song is locked any more.
    bool unlockAllSong() const;
    SongRecordModel* getCurBannerRecord(int group) const;
    int getCurSceneStarAllCount(int group) const;
    int getCurSceneStarGetCount(int group) const;

private:
    struct NoteSong {
        int id = 0;
        bool played = false;
    };

    void readNoteSongs();
    template <typename Value>
    bool saveField(int id, void (SongRecordModel::*set)(Value), Value value, bool upload);
    /// The records of real songs that pass a test.
    std::vector<SongRecordModel*> songsWhere(const std::function<bool(const SongRecordModel&)>& test) const;

    std::vector<SongRecordModel*> mRecords;
    std::vector<Ref<SongRecordModel>> mEveryRecord;
    std::array<NoteSong, noteSongCount> mNoteSongs;
};

/// The song whose chart is loaded, else the one last started, else 0.
int playedSongId();

} // namespace kestrune
