#pragma once

#include "tools/drive/driver.h"

// What a player does on the desktop host's cards. Each waits for its card, answers it, and runs frames until the
// game has heard. False when no such card came.
namespace kestrune {

bool watchVideoToEnd(Driver& game);
bool cancelVideo(Driver& game);
bool confirmPurchase(Driver& game);
bool cancelPurchase(Driver& game);

/// The calls to the host since the last time of asking, each as "method(first, second)".
std::vector<std::string> hostCalls(Driver& game);

} // namespace kestrune
