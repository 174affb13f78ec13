#include "game/state/game_data.h"

#include "engine/core/random.h"

namespace kestrune {
namespace {

constexpr int laneCount = 4;

bool isLane(int lane)
{
    return lane >= 0 && lane < laneCount;
}

bool coinFlip()
{
    return randomInt(0, 1) == 1;
}

/// So many lanes to the left or the right, round the edge if need be.
int stepFrom(int lane, int distance)
{
    if (!isLane(lane)) return randomInt(0, laneCount - 1);
    return (lane + (coinFlip() ? distance : laneCount - distance)) % laneCount;
}

/// The two lanes that finish a figure begun on `lane`, the next one last.
std::vector<int> restOfFigure(int lane)
{
    switch (lane) {
    case 0: return {0, coinFlip() ? 3 : 2};
    case 1: return coinFlip() ? std::vector{0, 3} : std::vector{3, 2};
    case 2: return {3, 0};
    default: return {3, coinFlip() ? 0 : 1};
    }
}

} // namespace

int GameData::getBlockPosX(bool jump)
{
    if (mIsLongBlock && !jump) return isLane(mLanes.last) ? 1 + mLanes.last % 2 : randomInt(1, 2);
    mLanes.last = stepFrom(mLanes.last, jump ? 2 : 1);
    return mLanes.last;
}

int GameData::getTripletBlockPosX()
{
    const bool started = isLane(mLanes.last);
    if (started && !mLanes.pending.empty()) {
        mLanes.last = mLanes.pending.back();
        mLanes.pending.pop_back();
    } else {
        mLanes.last = stepFrom(mLanes.last, 1);
        if (started) mLanes.pending = restOfFigure(mLanes.last);
    }
    return mLanes.last;
}

void GameData::setBlockPosX(int lane)
{
    if (lane != 0) mLanes.last = lane;
}

} // namespace kestrune
