#pragma once

#include "game/state/saved_key.h"

// What a finished song changes in the player's state. The result screen calls these in this order.
namespace kestrune {

class SongRecordModel;

namespace key {
inline constexpr SavedFamily<int> songTimes{"song_times_%d", 0}; ///< result screens, by song id
inline constexpr SavedKey<bool> guideFirstMiss{"guide_first_miss", false};
} // namespace key

struct FinishedSong {
    const SongRecordModel* record = nullptr; ///< may be null
    int stars = 0;
    int score = 0;
    bool firstClearDue = true;
};

/// At once: the song's notes and goods go into every counter, and the run of failures is counted.
void bookSong(const FinishedSong& song);
/// When the result is shown, after any interstitial: statistics, analytics and the first clear.
void bookResultShown(const FinishedSong& song);
/// After the pop-up has been chosen: the season's counter, and the end of a skin's trial.
void bookAfterResult(const FinishedSong& song);

} // namespace kestrune
