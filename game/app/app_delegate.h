#pragma once

#include "engine/core/application.h"

#include <cstdint>
#include <string>

namespace kestrune {

/// What is read on every trip to the background, before the tests that ask the host only as far as they get.
struct BackgroundFacts {
    std::int64_t secondsSinceUpload = 0;
    std::int32_t memory = 0; ///< the device library's figure, as a 32-bit number
    std::string playerId;
};

/// Whether the facts allow an upload; the caller goes on to ask about logins, changes and ads, in that order.
bool uploadsInBackground(const BackgroundFacts& facts);

/// The game's side of the launch, the background and the return from it.
class AppDelegate : public Application {
public:
    bool onLaunched() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void onSavingChanged(SaveTrouble trouble) override;
};

} // namespace kestrune
