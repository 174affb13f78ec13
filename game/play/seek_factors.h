#pragma once

namespace kestrune {

// After a start, a halt or a revive the music is put back on the play time times a factor. A phone's decoder lands a
// little late on a seek, so the factor there is a little below 1, and further below for music of a variable bit
// rate; an exact decoder wants 1. They come from the remote configuration.

/// The factor of a song in play, 0.9984 unless configured ("play_seek_factor").
float playSeekFactor();
/// The factor of a song whose music has a variable bit rate, 0.984 unless configured ("vbr_seek_factor").
float vbrSeekFactor();
/// The factor of the rhythm calibration page, which seeks as a song in play does.
float calibrationSeekFactor();

/// A configured factor: the text as a number from 0.5 to 1.5, or `fallback` when it is no such number.
float seekFactorFrom(const char* text, float fallback);

} // namespace kestrune
