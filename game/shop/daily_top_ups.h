#pragma once

#include "game/result/collect_reward_dialog.h"

namespace kestrune {

/// What one diamond video pays, wherever it is offered.
inline constexpr int diamondsPerVideo = 3;

/// Uses up one of today's free coin claims and tells the home scene's red dot. False, with nothing changed, when none
/// is left.
bool takeFreeCoinClaim();

/// Starts one of today's diamond videos, or, with none left, puts the toast of code 3 on `toastOn`. A watched video
/// credits the diamonds at once, so that a page closed meanwhile keeps them, uses the video up and announces the new
/// count; then the diamonds fly in as `flight` says. `flight` runs only while `owner` is alive.
void watchDiamondVideo(Node& owner, Node& toastOn, std::function<FlyIn()> flight);

} // namespace kestrune
