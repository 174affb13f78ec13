#pragma once

#include "tools/bake/sound/song.h"

namespace kestrune::bake {

/// A row of the home list. The enumerators are the song list's item types.
struct ListEntry {
    enum class Kind { Song, Scene, Stars, DeviceMusic, Cards };

    Kind kind = Kind::Song;
    int group = 0;    ///< the scene group, from 1; 0 for none
    int id = 0;       ///< of a row that is not a song
    std::string name; ///< a song's file without ".abc", or a scene's title
    Place place;
};

/// The rows that songs/order.txt names.
std::vector<ListEntry> readOrder(const std::string& file, const std::string& text, Problems& problems);

/// The text of data/song_list.csv. `songs` holds every song of `entries`, by name.
std::string songListCsv(const std::vector<ListEntry>& entries, const std::map<std::string, Song>& songs);

/// The text of data/sort_list.csv.
std::string genreListCsv();

} // namespace kestrune::bake
