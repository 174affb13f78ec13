#pragma once

#include "game/result/collect_reward_dialog.h"

#include <span>

// The prizes and the motion of the result screen's wheel.
namespace kestrune {

struct WheelSector {
    /// From the centre of a wheel's picture.
    struct Offsets {
        Vec2 icon;
        Vec2 label;
    };

    LOTTERY_REWARD_TYPE kind;
    int amount;
    int weight;
    float angle; ///< degrees clockwise from the top
    Offsets onPreview;
    Offsets onWheel;
};

std::span<const WheelSector> wheelSectors();
int wheelTotalWeight();
/// The sector of a roll from 1 to the total weight; the first for any other.
const WheelSector& wheelSectorFor(int roll);

/// Nine turns that speed up, slow down and stop with a sector at the top.
class WheelSpin {
public:
    /// How far off the top a sector may stop, in degrees: just inside its edge.
    static constexpr int maxJitter = 29;

    WheelSpin(float sectorAngle, float jitter);

    void advance(float seconds);
    /// Degrees clockwise.
    float rotation() const { return mRotation; }
    bool hasStopped() const { return mRotation >= mTarget; }

private:
    float mTarget;
    float mRotation = 0;
    float mSpeed = 0;     ///< degrees a second
    float mSinceStep = 0; ///< seconds since the speed last changed
};

} // namespace kestrune
