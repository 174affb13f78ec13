#pragma once

#include "engine/core/application.h"

#include <cstdint>
#include <string>

namespace kestrune {

/// What decides whether going to the background uploads the player's data.
struct BackgroundFacts {
    std::int64_t secondsSinceUpload = 0;
    std::string playerId;
    std::int64_t memory = 0; ///< megabytes
    bool loggingIn = false;
    bool dataChanged = false;
    bool adShowing = false;
};

bool uploadsInBackground(const BackgroundFacts& facts);

/// The game's side of the launch, the background and the return from it.
class AppDelegate : public Application {
public:
    bool onLaunched() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};

} // namespace kestrune
