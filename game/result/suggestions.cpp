/*
 * Splits the songs into locked and unlocked, puts the locked ones first and finds the song to play
 * next, all from one pass over the records.
 */
#include "game/result/suggestions.h"

#include "game/songs/song_record_model.h"

#include <algorithm>

namespace kestrune {
namespace {

bool isOfferedWhileLocked(const SongRecordModel& song, const SuggestionRules& rules)
{
    return (song.getIsPublic() || !rules.onlyPublic) && !song.getIsPass() &&
           (rules.passCardOpen || song.getSongTagStr() != "Quenvoril");
}

/// The songs that the top ones displace take their old places.
void moveTopSongsUp(std::vector<SongRecordModel*>& songs, const std::vector<int>& topSongIds)
{
    auto front = songs.begin();
    for (const int id : topSongIds) {
        // An id that is missing leaves front where it is. With A B C D and the ids D, B, the first
        // swap gives D B C A, and B then stays.
        const auto found = std::ranges::find(front, songs.end(), id, &SongRecordModel::getID);
        if (found != songs.end()) std::iter_swap(front++, found);
    }
}

} // namespace

Suggestions suggestSongs(const std::vector<SongRecordModel*>& records, const SuggestionRules& rules)
{
    Suggestions result;
    std::vector<SongRecordModel*> unlocked;
    bool takeNext = true;
    for (SongRecordModel* song : records) {
        if (song->getItemType() != itemType::Song) continue;
        if (song->getIsUnLock())
            unlocked.push_back(song);
        else if (isOfferedWhileLocked(*song, rules))
            result.songs.push_back(song);

        if (!song->getIsUnLock() && !(rules.vip && song->getSongTagStr().empty())) continue;
        // takeNext is set at the start, so the first playable song is the fallback, and again
        // after the current one. With A B C playable, B as the current song gives C, and C gives
        // A.
        if (takeNext) result.next = song;
        takeNext = song == rules.current;
    }
    moveTopSongsUp(result.songs, rules.topSongIds);
    moveTopSongsUp(unlocked, rules.topSongIds);
    result.songs.insert(result.songs.end(), unlocked.begin(), unlocked.end());
    return result;
}

} // namespace kestrune
