#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

struct ChallengeSong {
    int id = 0;
    int notes = -1; ///< caught when it was last finished from the challenge; -1 before that

    bool completed() const { return notes > 0; }
};

inline constexpr int challengeSongCount = 3;

/// Reads "id:notes_id:notes_id:notes", up to the first item that is not two fields.
std::vector<ChallengeSong> parseChallenge(std::string_view text);
std::string formatChallenge(const std::vector<ChallengeSong>& songs);

} // namespace kestrune
