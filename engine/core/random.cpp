/*
 * Draws every number from one shared twister, so a seed and the order of draws together fix the
 * results.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <random>

namespace kestrune {
namespace {

std::mt19937& twister()
{
    static std::mt19937 instance;
    return instance;
}

} // namespace

void seedRandom(std::uint32_t seed)
{
    twister().seed(seed);
}

int randomInt(int low, int high)
{
    return std::uniform_int_distribution(std::min(low, high), std::max(low, high))(twister());
}

int nextRandomInt(int low, int high)
{
    // Drawing from a copy leaves the shared state alone. The distribution must match randomInt's
    // for the forecast to hold.
    std::mt19937 ahead = twister();
    return std::uniform_int_distribution(std::min(low, high), std::max(low, high))(ahead);
}

float randomFloat(float low, float high)
{
    return low + (high - low) * std::uniform_real_distribution<float>()(twister());
}

} // namespace kestrune
