/*
 * Plays a song by polling: playSong has the route call act until it returns true or the time runs
 * out. Each call first looks for the end, then lets go of finished keys, then clicks the start
 * tile or presses the tiles that are due. mHeld lists the keys now down and mTouched the tiles
 * already pressed in this song, and the presses depend on both.
 */
#include "bench/real_loop/key_player.h"

#include "engine/core/director.h"
#include "game/play/block_layer.h"
#include "game/play/block_row.h"
#include "game/play/game_scene.h"
#include "tools/drive/tile_reading.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr SDL_Scancode laneKeys[] = {SDL_SCANCODE_D, SDL_SCANCODE_F, SDL_SCANCODE_J, SDL_SCANCODE_K};
constexpr int laneCount = std::size(laneKeys);
/// Where the keys touch the field, as a share of the height: the line.
constexpr float keyHeight = 0.35f;
constexpr double frameSeconds = 1.0 / 60;

int laneOf(const BlockNode& tile)
{
    // On a field 720 wide a lane is 180, so a middle at 450 gives lane 2, the J key; the clamp
    // keeps a tile at the very edge, 720, in lane 3.
    const int lane = static_cast<int>(middleX(tile) / (windowSize().width / laneCount));
    return std::clamp(lane, 0, laneCount - 1);
}

Vec2 keyPoint(int lane)
{
    return windowSize().at((static_cast<float>(lane) + 0.5f) / laneCount, keyHeight);
}

BlockLayer* playField()
{
    const auto* scene = dynamic_cast<const GameScene*>(runningScene());
    return scene ? scene->getBlockLayer() : nullptr;
}

bool songEnded(const Route& route)
{
    return route.find("GameOverDialog") || route.find("GameReliveDialogNew");
}

} // namespace

bool KeyPlayer::playSong(double seconds)
{
    mTouched.clear();
    const bool ended = mRoute.until([this] { return act(); }, seconds);
    // Needed after a timeout as well, or keys would stay down into whatever the route does next.
    releaseAll();
    return ended;
}

void KeyPlayer::releaseAll()
{
    for (const Held& held : mHeld)
        mRoute.key(laneKeys[held.lane], false);
    mHeld.clear();
}

bool KeyPlayer::act()
{
    if (songEnded(mRoute)) return true;
    BlockLayer* field = playField();
    if (!field) return false;
    releaseDone(*field);
    // The click does not end the song by itself: this is true only if an ending dialog shows after
    // it.
    if (!field->isRunning() && !field->isOver()) return tapStartTile(*field) && songEnded(mRoute);
    if (field->isRunning()) pressDueTiles(*field);
    return field->isOver();
}

bool KeyPlayer::tapStartTile(BlockLayer& field)
{
    for (BlockRow* row : field.getRows())
        for (BlockNode* tile : row->getNotPlayedBlockTitles())
            if (tile && isStartTile(*tile) && tile->isShown()) {
                mRoute.click(Vec2{middleX(*tile), tile->getWorldBox().centre().y});
                return true;
            }
    return false;
}

void KeyPlayer::pressDueTiles(BlockLayer& field)
{
    const double now = heardTime(field);
    for (BlockRow* row : field.getRows()) {
        // A row is due from half a frame before its line time: for 2.000 s, a frame at 1.990 waits
        // and one at 1.993 presses.
        if (!row || row->getIsPlayed() || now + frameSeconds / 2 < field.getLineTime(*row)) continue;
        for (BlockNode* tile : row->getNotPlayedBlockTitles()) {
            // A tile still listed as not played must not be pressed a second time.
            if (!tile || isStartTile(*tile) || wasTouched(tile)) continue;
            const int lane = laneOf(*tile);
            if (isHeld(lane)) continue; // its key comes up this frame, and goes down again in the next
            // The release is set in play time, the clock that releaseDone compares with, although
            // the press follows heardTime. A plain tile is held for one frame, and a long one for
            // its hold on top.
            Held held{.lane = lane, .tile = tile, .releaseAt = field.getPlayTime() + frameSeconds};
            if (tile->needLongPress()) {
                const float touchY = std::max(0.f, tile->toLocal(keyPoint(lane)).y);
                held.releaseAt += tile->holdSeconds(touchY);
            }
            mRoute.key(laneKeys[lane], true);
            mHeld.push_back(held);
            mTouched.emplace_back(tile);
        }
    }
}

void KeyPlayer::releaseDone(const BlockLayer& field)
{
    std::erase_if(mHeld, [&](const Held& held) {
        // The tile is held weakly, so whether it still exists is tested before it is used; a key
        // whose tile has gone is let go at once.
        const bool done = !held.tile || !held.tile->isRunning() || field.getPlayTime() >= held.releaseAt;
        if (done) mRoute.key(laneKeys[held.lane], false);
        return done;
    });
}

bool KeyPlayer::wasTouched(const BlockNode* tile) const
{
    return std::ranges::any_of(mTouched, [tile](const Weak<BlockNode>& one) { return one == tile; });
}

bool KeyPlayer::isHeld(int lane) const
{
    return std::ranges::any_of(mHeld, [lane](const Held& held) { return held.lane == lane; });
}

} // namespace kestrune
