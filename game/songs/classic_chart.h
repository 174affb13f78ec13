#pragma once

#include "game/songs/song_model.h"

namespace kestrune {

/// Gives a song the chapters of a classic chart file. False, with the song as it was, when the file is not Base64
/// JSON or when a tempo or beat unit would make its times infinite.
bool readClassicChart(SongModel& song, std::string_view fileText);

/// Gives a song a random chart that fills `seconds` at its tempo. Answers how many of the drawn notes are not rests.
int generateChart(SongModel& song, int seconds);

} // namespace kestrune
