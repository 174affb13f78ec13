/*
 * Picks songs and counts progress over the player's records. The pickers and several counters
 * share one filter, which keeps catalogue order and passes only rows of type Song, and add their
 * own test to it. The songs of the note race live both in the store and in memory: a new draw
 * writes the store and reads it back, and marking one as played updates both.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/store.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"

#include "game/events/pass_card_manager.h"
#include <algorithm>

namespace kestrune {
namespace {

std::string noteSongKey(int index)
{
    return "mNoteSongArr" + std::to_string(index);
}

std::string notePlayedKey(int index)
{
    return "mNoteSongSign" + std::to_string(index);
}

// VIP players may play locked songs, but their records stay locked, so the unlock counters do not
// include them.
bool isPlayable(const SongRecordModel& song)
{
    return song.getIsUnLock() || gameData().getIsVip();
}

/// Up to `count` different songs, in random order.
std::vector<SongRecordModel*> drawSongs(std::vector<SongRecordModel*> songs, std::size_t count)
{
    // The list was passed by value, so the shuffle does not disturb the caller's order. With fewer
    // songs than asked for, all of them are returned.
    shuffle(songs);
    songs.resize(std::min(songs.size(), count));
    return songs;
}

int starsOf(const std::vector<SongRecordModel*>& records)
{
    // Star counts come from saved text and can be as large as an int, so the sum is kept in 64
    // bits and clamped at the end.
    std::int64_t stars = 0;
    for (const SongRecordModel* record : records)
        if (record->starsCount()) stars += record->getCurStarCount();
    return static_cast<int>(std::clamp<std::int64_t>(stars, INT32_MIN, INT32_MAX));
}

} // namespace

std::vector<SongRecordModel*>
SongRecordManager::songsWhere(const std::function<bool(const SongRecordModel&)>& test) const
{
    std::vector<SongRecordModel*> songs;
    for (SongRecordModel* record : mRecords)
        if (record->getItemType() == itemType::Song && test(*record)) songs.push_back(record);
    return songs;
}

// Steps through the playable songs and wraps around: for A, B, C the song after B is C and after C
// it is A. If the current song is null or not playable, the first one is returned.
SongRecordModel* SongRecordManager::getNextPlaySong() const
{
    const auto songs = songsWhere(isPlayable);
    if (songs.empty()) return nullptr;
    const auto current = std::ranges::find(songs, mCurPlaySong);
    return current == songs.end() || current + 1 == songs.end() ? songs.front() : current[1];
}

SongRecordModel* SongRecordManager::getRoundRecord() const
{
    // Drawn once before the filter, so every song is judged by the same choice of groups. If the
    // chosen groups have no locked song, the other groups are not tried.
    const bool fromLateGroups = randomInt(0, 10) >= 9;
    return randomOf(songsWhere([fromLateGroups](const SongRecordModel& song) {
        const int group = song.getIsSceneType();
        return !song.getIsUnLock() && (fromLateGroups ? group == 3 || group == 4 : group == 2);
    }));
}

SongRecordModel* SongRecordManager::getRoundRecordNew() const
{
    return randomOf(songsWhere([](const SongRecordModel& song) {
        return !song.getIsUnLock() && !song.getIsPass() && song.getSongTagStr().empty();
    }));
}

std::string SongRecordManager::getDailyChallengeSongStr() const
{
    const auto candidates = songsWhere([](const SongRecordModel& song) {
        // A locked song qualifies too if it is public; songs with a pack or event tag do not.
        return (song.getIsUnLock() || song.getIsPublic()) && song.getSongTagStr().empty();
    });
    std::string items;
    // The separator is added from the second item on, so two songs give "1001:-1_1002:-1" and no
    // candidates give an empty string.
    for (const SongRecordModel* song : drawSongs(candidates, 3))
        items += (items.empty() ? "" : "_") + std::to_string(song->getID()) + ":-1";
    return items;
}

void SongRecordManager::readNoteSongs()
{
    for (int index = 0; index < noteSongCount; ++index)
        mNoteSongs[index] = {store().getInt(noteSongKey(index)), store().getBool(notePlayedKey(index))};
}

void SongRecordManager::resetNoteSong()
{
    const auto drawn = drawSongs(songsWhere(isPlayable), noteSongCount);
    if (drawn.size() < noteSongCount)
        logLine("SongRecordManager$resetNoteSong unlock num={}, Crash in OLD VERSION!!!!!", drawn.size());
    // Writes only as many slots as songs were drawn: with two songs, slot 2 keeps what was stored
    // before.
    for (int index = 0; index < std::ssize(drawn); ++index) {
        store().setInt(noteSongKey(index), drawn[index]->getID());
        store().setBool(notePlayedKey(index), false);
    }
    // Brings the copy in memory in line with the store, which is all that the loop above has
    // changed.
    readNoteSongs();
    gameData().setNoteTotalNumber(0);
}

int SongRecordManager::getNoteSongID(int index) const
{
    // An index outside 0 to 2 gives 0.
    return index >= 0 && index < noteSongCount ? mNoteSongs[index].id : 0;
}

bool SongRecordManager::getNoteSongSign(int index) const
{
    return index >= 0 && index < noteSongCount && mNoteSongs[index].played;
}

void SongRecordManager::setNoteSongSign(int index)
{
    if (index < 0 || index >= noteSongCount) return;
    // Changed in memory as well as in the store, so getNoteSongSign is right without another read.
    mNoteSongs[index].played = true;
    store().setBool(notePlayedKey(index), true);
}

int SongRecordManager::getStarAllCount() const
{
    // Sums over all records and not only those of type Song.
    return starsOf(mRecords);
}

int SongRecordManager::getUnlockAllCount() const
{
    return static_cast<int>(songsWhere(&SongRecordModel::getIsUnLock).size());
}

// Also true when there are no songs at all. VIP access does not count as unlocked here.
bool SongRecordManager::unlockAllSong() const
{
    return songsWhere([](const SongRecordModel& song) { return !song.getIsUnLock(); }).empty();
}

// Searches the records directly because songsWhere would drop banner rows. The first banner of the
// group is returned, or null.
SongRecordModel* SongRecordManager::getCurBannerRecord(int group) const
{
    const auto found = std::ranges::find_if(mRecords, [group](const SongRecordModel* record) {
        return record->getIsSceneType() == group && record->getItemType() == itemType::StarBanner;
    });
    return found == mRecords.end() ? nullptr : *found;
}

int SongRecordManager::getCurSceneStarAllCount(int group) const
{
    const bool passCardOpen = PassCardManager::getPassCardTime() > 0;
    const auto songs = songsWhere([&](const SongRecordModel& song) {
        // Songs tagged "Quenvoril" count only while the pass card has time left. In a group of ten
        // songs with two of them, the total is 30 stars then and 24 otherwise.
        return song.getIsSceneType() == group && (passCardOpen || song.getSongTagStr() != "Quenvoril");
    });
    return 3 * static_cast<int>(songs.size());
}

int SongRecordManager::getCurSceneStarGetCount(int group) const
{
    // Songs that are still being tried add nothing here, though they do count towards the group's
    // possible total.
    return starsOf(songsWhere([group](const SongRecordModel& song) { return song.getIsSceneType() == group; }));
}

} // namespace kestrune
