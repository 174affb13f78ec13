#pragma once

#include "tools/drive/driver.h"

#include <string>

namespace kestrune {

/// Starts a song as a song row does, locked or not, after its download if it needs one, and runs frames until the
/// play scene is up. Returns what went wrong, or "".
std::string startSong(Driver& driver, int songId, double seconds = 60);

/// Runs frames until a song's field is up in the play scene, for at most `seconds`.
bool untilPlaying(Driver& driver, double seconds = 30);

struct AutoplayResult {
    int perfect = 0;
    int great = 0;
    int cool = 0;
    int missed = 0; ///< rows that went by untouched
    int score = 0;
    std::string error;     ///< "" when it reached the result screen or the revive offer
    bool timedOut = false; ///< the song was still on when the time ran out
};

/// Plays the song on screen by touches alone, each at the moment its note is heard (`lateMs` later), until the
/// result screen or the revive offer shows. It taps start tiles, breaks snow covers beforehand, closes the snow
/// guide, and holds, follows and swipes as each tile needs, with fingers numbered from 100 up.
/// A run that stops on its time limit leaves the holds in progress down, and the next run on the same song goes on
/// with them; meanwhile each is let go when it is due, and all of them when the song ends or another song is played.
/// With `untilOver` it stops as soon as the field is over or gone, before the revive offer or the result screen that
/// the field then asks for is built; `error` is then "" too.
AutoplayResult autoplay(Driver& driver, double lateMs = 0, double seconds = 600, bool untilOver = false);

} // namespace kestrune
