#pragma once

#include "engine/core/node.h"

namespace kestrune {

/// A one-at-a-time cover that swallows touches while the game waits. It is free again once the cover has left the
/// scene, whether it was lowered, expired after 10 s, or went with its scene.
class BusyMask {
public:
    struct Look {
        const char* name;
        int opacity;
        int depth;
        bool spinner = false;
    };

    explicit BusyMask(const Look& look) : mLook(look) {}

    /// False when it is up already.
    bool raise();
    void lower();

private:
    Look mLook;
    Weak<Node> mCover;
};

/// Lays a cover of that look over the running scene. It takes no touches.
Node* addWindowCover(const BusyMask::Look& look);

} // namespace kestrune
