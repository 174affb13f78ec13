#pragma once

#include <cstdint>
#include <utility>

namespace kestrune {

/// Seeds the one Mersenne twister that every draw of the game comes from.
void seedRandom(std::uint32_t seed);
/// Both bounds included, in either order.
int randomInt(int low, int high);
/// What the next `randomInt(low, high)` gives, unless something draws before it; draws nothing.
int nextRandomInt(int low, int high);
float randomFloat(float low, float high);

template <typename List>
void shuffle(List& list)
{
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
        std::swap(list[last], list[randomInt(0, last)]);
}

/// One element, each as likely; a null or zero one from an empty list, without a draw.
template <typename List>
typename List::value_type randomOf(const List& list)
{
    return list.empty() ? typename List::value_type{} : list[randomInt(0, static_cast<int>(list.size()) - 1)];
}

} // namespace kestrune
