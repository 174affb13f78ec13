#pragma once

// Two views of the day's three note songs, which count double. Each calls `onNewDay` once the songs have been drawn
// anew, for its owner to replace it.

#include "engine/core/node.h"

namespace kestrune {

/// For the song list: the notes chest and, below it, the songs. It hangs from its position.
Node* makeNoteSongHeader(std::function<void()> onNewDay);

/// For the search page: the songs still to play. Null when there are none.
Node* makeNoteSongBlock(std::function<void()> onNewDay);

} // namespace kestrune
