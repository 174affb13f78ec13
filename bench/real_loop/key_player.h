#pragma once

#include "bench/real_loop/route.h"
#include "engine/core/object.h"
#include "game/play/block_node.h"

#include <vector>

namespace kestrune {

class BlockLayer;

/// Plays a classic chart as a player at the keyboard does: D F J K touch the four lanes where the line is drawn, each
/// pressed as its tile's note is heard and held as long as a hold needs. The start tile is clicked.
class KeyPlayer {
public:
    explicit KeyPlayer(Route& route) : mRoute(route) {}

    /// Plays until the field is over, or the result screen or the revive offer shows; false when none of them came
    /// within `seconds`.
    bool playSong(double seconds);
    /// Lets go of every key.
    void releaseAll();

private:
    struct Held {
        int lane = 0;
        Weak<BlockNode> tile;
        double releaseAt = 0; ///< play time
    };

    /// One frame's presses and releases; true once the song is over.
    bool act();
    void pressDueTiles(BlockLayer& field);
    void releaseDone(const BlockLayer& field);
    bool tapStartTile(BlockLayer& field);
    bool isHeld(int lane) const;
    bool wasTouched(const BlockNode* tile) const;

    Route& mRoute;
    std::vector<Held> mHeld;
    std::vector<Weak<BlockNode>> mTouched;
};

} // namespace kestrune
