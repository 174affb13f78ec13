#include "engine/graphics/picture_areas.h"

#include "engine/graphics/image.h"

#include <algorithm>
#include <vector>

namespace kestrune {
namespace {

Rect box(int left, int top, int right, int bottom)
{
    return {{static_cast<float>(left), static_cast<float>(top)},
            {static_cast<float>(right - left), static_cast<float>(bottom - top)}};
}

Rect intersectionOf(const Rect& a, const Rect& b)
{
    const float left = std::max(a.left(), b.left()), right = std::min(a.right(), b.right());
    const float low = std::max(a.bottom(), b.bottom()), high = std::min(a.top(), b.top());
    return {{left, low}, {std::max(0.f, right - left), std::max(0.f, high - low)}};
}

/// Light without alpha is added to what lies behind: only a pixel of four zeros leaves it as it was.
bool isWhollyTransparent(Pixel pixel)
{
    return pixel == Pixel{};
}

Rect visibleBox(const Image& image)
{
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (!isWhollyTransparent(image.at(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    return right > left ? box(left, top, right, bottom) : Rect{};
}

// Row by row, the heights of the opaque columns that end in it; every widest box under each such skyline is met
// with a stack of rising heights, and the one that `worth` values most is kept. Linear in the pixels.
template <typename Worth>
Rect bestOpaqueBox(const Image& image, Worth worth)
{
    std::vector<int> heights(static_cast<std::size_t>(image.width) + 1, 0); // the last stays 0 and empties the stack
    std::vector<int> rising;
    long best = 0;
    Rect found;
    const auto height = [&](int x) -> int& { return heights[static_cast<std::size_t>(x)]; };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            height(x) = image.at(x, y).a == 255 ? height(x) + 1 : 0;
        rising.clear();
        for (int x = 0; x <= image.width; ++x) {
            while (!rising.empty() && height(rising.back()) >= height(x)) {
                const int tall = height(rising.back());
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const Rect candidate = box(left, y + 1 - tall, x, y + 1);
                if (const long value = worth(candidate); value > best) {
                    best = value;
                    found = candidate;
                }
            }
            rising.push_back(x);
        }
    }
    return found;
}

long areaOf(const Rect& rect)
{
    return static_cast<long>(rect.size.width) * static_cast<long>(rect.size.height);
}

} // namespace

PictureAreas findPictureAreas(const Image& image)
{
    const Rect whole = box(0, 0, image.width, image.height);
    if (image.opaque) return {whole, whole, {}};
    const Rect largest = bestOpaqueBox(image, areaOf);
    // A rounded card's largest box leaves out two bands along its sides: the second box takes in most of them.
    const Rect next = bestOpaqueBox(image, [&](const Rect& candidate) {
        const Rect shared = candidate.intersects(largest) ? intersectionOf(candidate, largest) : Rect{};
        return areaOf(candidate) - areaOf(shared);
    });
    return {visibleBox(image), largest, next};
}

} // namespace kestrune
