#pragma once

namespace kestrune {

/// How far the music has come in its current run. A new track, a seek and a resume each begin a run.
struct MusicProgress {
    bool playing = false;
    unsigned run = 0;
    double heard = 0; ///< seconds since the run began; a loop does not wind it back
};

} // namespace kestrune
