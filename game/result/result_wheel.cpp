/*
 * Holds the wheel's prizes, picks one by weight and moves a spin to the angle where the picked
 * sector is near the top. The motion has no say in the prize: its target is fixed when WheelSpin
 * is built.
 */
#include "game/result/result_wheel.h"

#include <algorithm>

namespace kestrune {
namespace {

using enum LOTTERY_REWARD_TYPE;

constexpr WheelSector sectors[] = {
    {Gold, 200, 15, 0, {{5, 60}, {5, 88}}, {{5, 120}, {5, 176}}},
    {Gold, 300, 30, 120, {{55, -25}, {80, -35}}, {{115, -60}, {162, -88}}},
    {Gold, 400, 25, 240, {{-45, -25}, {-70, -35}}, {{-100, -55}, {-150, -82}}},
    {Diamond, 5, 15, 180, {{5, -60}, {5, -83}}, {{5, -120}, {5, -176}}},
    {Diamond, 2, 5, 60, {{55, 25}, {78, 37}}, {{110, 58}, {155, 92}}},
    {Diamond, 10, 10, 300, {{-45, 25}, {-68, 37}}, {{-95, 59}, {-141, 80}}},
};

// Degrees and seconds
constexpr float baseRotation = 9 * 360;
constexpr float brakingDistance = 960;
constexpr float maxSpeed = 780;
constexpr float minSpeed = 75;
constexpr float acceleration = 4500;
constexpr float deceleration = 4000;
constexpr float stepInterval = 0.15f;

} // namespace

std::span<const WheelSector> wheelSectors()
{
    return sectors;
}

int wheelTotalWeight()
{
    int total = 0;
    for (const WheelSector& sector : sectors)
        total += sector.weight;
    return total;
}

const WheelSector& wheelSectorFor(int roll)
{
    // Each weight is taken off the roll until nothing is left: 50 becomes 35, then 5, then -20,
    // which gives the third sector.
    for (const WheelSector& sector : sectors)
        if ((roll -= sector.weight) <= 0) return sector;
    return sectors[0];
}

WheelSpin::WheelSpin(float sectorAngle, float jitter) : mTarget(baseRotation - sectorAngle + jitter) {}

void WheelSpin::advance(float seconds)
{
    mSinceStep += seconds;
    if (mSinceStep >= stepInterval) {
        mSinceStep = 0;
        const bool braking = mTarget - mRotation < brakingDistance;
        // The limit is tested before adding, so it can be passed: at 60 frames a second each step
        // adds 75, and the eleventh takes 750 to 825.
        if (!braking && mSpeed < maxSpeed) mSpeed += acceleration * seconds;
        if (braking && mSpeed >= minSpeed) mSpeed = std::max(mSpeed - deceleration * seconds, minSpeed);
    }
    // Capped at the target, so that hasStopped turns true exactly there. Braking does not go below
    // minSpeed, so the wheel gets there.
    mRotation = std::min(mRotation + mSpeed * seconds, mTarget);
}

} // namespace kestrune
