#pragma once

#include "engine/core/node.h"
#include "engine/core/notifications.h"

namespace kestrune {

/// The pass card's row in the song list: the season's notes on a bar, the chest with its red dot, and the way to the
/// pass-card screen. The notes of the last song run onto the bar, and fly in when the home scene says so. It builds
/// itself anew each time it enters the scene.
class PassCardBanner : public Node {
public:
    PassCardBanner();

    void initView();

private:
    void onEnter() override;
    void updateDot();
    void onAddNotes();

    Subscriptions mSubscriptions;
};

} // namespace kestrune
