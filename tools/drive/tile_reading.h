#pragma once

#include "engine/audio/mixer.h"
#include "game/play/block_layer.h"
#include "game/play/block_node.h"

// What a player reads off the play field, for whatever plays it by itself.
namespace kestrune {

inline bool isStartTile(const BlockNode& tile)
{
    return tile.getBlockType() == BLOCK_TYPE::Start || tile.getBlockType() == BLOCK_TYPE::ReliveStart ||
           tile.getIsStartBlock();
}

/// The x, in the window, of the middle of what a tile shows and takes touches on. Its pictures stand centred on its
/// own x = 0, half a lane left of its box; a big tile's are in the middle of its box.
inline float middleX(const BlockNode& tile)
{
    const float local = tile.getBlockType() == BLOCK_TYPE::Big ? tile.getContentSize().width / 2 : 0;
    return tile.toWorld({local, 0}).x;
}

/// The song's time as the player hears it: the music's position while it is audible, else the play time (before the
/// first note and while the music is silenced around a seek). Touching by it, and not by the rows, lets music that
/// has drifted from the rows show as late touches.
inline double heardTime(const BlockLayer& field)
{
    const Mixer& out = mixer();
    return out.isMusicPlaying() && out.musicVolume() > 0 ? out.musicPosition() : field.getPlayTime();
}

} // namespace kestrune
