#pragma once

#include <vector>

namespace kestrune {

class SongRecordModel;

/// What the result screen offers to play.
struct Suggestions {
    std::vector<SongRecordModel*> songs; ///< the locked ones first; the top songs lead each part
    SongRecordModel* next = nullptr;     ///< the playable song after the current one, or else the first
};

struct SuggestionRules {
    const SongRecordModel* current = nullptr;
    std::vector<int> topSongIds;
    bool onlyPublic = false; ///< leaves out the locked songs that are not listed
    bool passCardOpen = false;
    bool vip = false;
};

Suggestions suggestSongs(const std::vector<SongRecordModel*>& records, const SuggestionRules& rules);

} // namespace kestrune
