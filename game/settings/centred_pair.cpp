/*
 * Works out where a picture and its label go side by side, with a gap of 18 points between them.
 */
#include "game/settings/centred_pair.h"

#include <algorithm>
#include <cmath>

namespace kestrune {

CentredPair centredPair(Size holder, float pictureWidth, float labelWidth)
{
    constexpr int gap = 18; // points
    const auto whole = [](float value) { return static_cast<int>(value); };
    const int room = whole(holder.width) - whole(pictureWidth) - gap;
    const int used = std::min(whole(labelWidth), room);
    // Never below one gap, so left is never negative. A holder of 300 with a picture of 40 and a
    // label of 100 gives 142, so left is 62 and the label starts at 120.
    const int rest = std::max(whole(holder.width) - whole(pictureWidth + static_cast<float>(used) + gap), gap);
    const int left = (rest - gap) / 2;
    const float y = static_cast<float>(whole(holder.height / 2));
    return {.pictureCentre = {pictureWidth / 2 + static_cast<float>(left), y},
            .labelLeft = {static_cast<float>(whole(pictureWidth + gap + static_cast<float>(left))), y}};
}

} // namespace kestrune
