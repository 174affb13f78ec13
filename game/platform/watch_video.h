#pragma once

#include "game/state/game_data.h"

namespace kestrune {

/// Blocks touches, shows a rewarded video, and tells `onOutcome` once how it ended. While another video is awaited it
/// does nothing and answers false.
///
/// `onOutcome` never runs inside this call, nor after `owner` has been freed, so it may capture the owner. A row
/// that is reused meanwhile still hears: capture what the video was for. The music is left paused.
bool watchVideo(Object& owner, const std::string& placement, const std::string& detail,
                std::function<void(VideoOutcome)> onOutcome, float pollSeconds = 0.5f);

} // namespace kestrune
