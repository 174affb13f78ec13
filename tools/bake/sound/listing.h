#pragma once

#include "tools/bake/sound/abc_source.h"

#include <array>

namespace kestrune::bake {

/// A genre's id is its place here, from 1.
inline constexpr std::array genreNames{"classical", "folk",  "kids",  "dance", "calm",
                                       "holiday",   "march", "stage", "world"};

enum class ChartFormat { Classic, New };

/// How a song appears in the game, from its header. The enumerators are the song list's own numbers.
struct Listing {
    enum class Lock { Free, Coins, Diamonds };
    enum class Badge { None, New, Hot };
    enum class Difficulty { Normal, Hard, Expert };

    int id = 0;
    std::string title;
    std::string composer;
    ChartFormat format = ChartFormat::Classic;
    Difficulty difficulty = Difficulty::Normal;
    Badge badge = Badge::None;
    int hotRank = 0;
    Lock lock = Lock::Free;
    int price = 0;
    int tries = 0; ///< videos that unlock it
    std::string tag;
    std::vector<int> genres;
    bool isDownload = false;
    std::string clip; ///< where a shop dialog looks for a copy of the preview

    /// Each below the output folder.
    std::string musicPath() const;
    std::string previewPath() const;
    std::string chartPath() const;
};

Listing readListing(const AbcSource& source, Problems& problems);

} // namespace kestrune::bake
