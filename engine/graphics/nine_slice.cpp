#include "engine/graphics/nine_slice.h"

#include <algorithm>

namespace kestrune {
namespace {

/// One of the three slices along an axis: where it lies in the picture, and where in the node.
struct Slice {
    float from, length;
    float at, stretched;
};

/// Caps that do not fit shrink together.
std::array<Slice, 3> slices(float picture, float middleStart, float middleLength, float content)
{
    const float first = std::clamp(middleStart, 0.f, std::max(0.f, picture - 1));
    const float middle = std::clamp(middleLength, 0.f, picture - first);
    const float last = picture - first - middle;
    const float fit = first + last > content && first + last > 0 ? content / (first + last) : 1;
    // Sampling between the centres of its outer pixels keeps the caps from smearing across a stretched middle.
    const float inset = std::min(0.5f, middle / 2);
    const float stretched = content - (first + last) * fit;
    const Slice centre = stretched > middle ? Slice{first + inset, middle - 2 * inset, first * fit, stretched}
                                            : Slice{first, middle, first * fit, stretched};
    return {Slice{0, first, 0, first * fit}, centre, Slice{first + middle, last, content - last * fit, last * fit}};
}

} // namespace

void NineSlice::drawFrame(Renderer& renderer, const Affine& toWorld, Paint paint)
{
    const SpriteFrame& frame = getFrame();
    const Size picture = frame.size();
    const Size content = getContentSize();
    const Rect middle = mCapInsets == Rect{} ? Rect{picture.at(1.f / 3, 1.f / 3), picture * (1.f / 3)} : mCapInsets;
    for (const Slice& row : slices(picture.height, middle.origin.y, middle.size.height, content.height)) {
        for (const Slice& column : slices(picture.width, middle.origin.x, middle.size.width, content.width)) {
            const Rect region{frame.region.origin + Vec2{column.from, row.from}, {column.length, row.length}};
            const Rect box{{column.at, content.height - row.at - row.stretched}, {column.stretched, row.stretched}};
            renderer.drawRegion(frame.texture, region, toWorld, box, paint);
        }
    }
}

} // namespace kestrune
