#include "engine/graphics/picture_areas.h"

#include "engine/graphics/image.h"

#include <algorithm>
#include <cmath>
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

/// Pixels a side of a cell: the fewest that keep a picture's map of cells small.
int cellSideFor(const Image& image)
{
    constexpr int finest = 4;            // pixels
    constexpr int mostCells = 128 * 128; // a byte each
    int side = finest;
    while (static_cast<long>((image.width + side - 1) / side) * ((image.height + side - 1) / side) > mostCells)
        side *= 2;
    return side;
}

/// The runs of columns that show something, each from its first column to the one after its last; runs fewer than
/// `gap` columns apart are joined.
void runsOf(const std::vector<std::uint8_t>& shows, int gap, std::vector<std::pair<int, int>>& runs)
{
    runs.clear();
    const int columns = static_cast<int>(shows.size());
    for (int column = 0; column < columns;) {
        if (!shows[static_cast<std::size_t>(column)]) {
            ++column;
            continue;
        }
        const int from = column;
        while (column < columns && shows[static_cast<std::size_t>(column)])
            ++column;
        if (!runs.empty() && from - runs.back().second < gap)
            runs.back().second = column;
        else
            runs.emplace_back(from, column);
    }
}

} // namespace

ClearCells::ClearCells(const Image& image)
    : mSide(cellSideFor(image)), mAcross((image.width + mSide - 1) / mSide), mDown((image.height + mSide - 1) / mSide),
      mClear(static_cast<std::size_t>(mAcross) * static_cast<std::size_t>(mDown))
{
    // A sample half a pixel beyond a cell's edge still mixes in the pixel beyond it, so the pixels next to a cell count
    // as its own. Beyond the picture's edges filtering takes its edge pixels again, which are in a cell.
    const auto clear = [&](int column, int row) {
        const int right = std::min(image.width, (column + 1) * mSide + 1);
        const int bottom = std::min(image.height, (row + 1) * mSide + 1);
        for (int y = std::max(0, row * mSide - 1); y < bottom; ++y)
            for (int x = std::max(0, column * mSide - 1); x < right; ++x)
                if (!isWhollyTransparent(image.at(x, y))) return false;
        return true;
    };
    for (int row = 0; row < mDown; ++row)
        for (int column = 0; column < mAcross; ++column)
            mClear[static_cast<std::size_t>(row * mAcross + column)] = clear(column, row);
    mAny = std::ranges::any_of(mClear, [](std::uint8_t clear) { return clear != 0; });
}

const std::vector<Rect>& ClearCells::within(const Rect& part, float leastSaving) const
{
    // A sheet's frames shown at once, each at one scale or two: in a song, eight were too few, and the frames of an
    // animation that loops were looked for again every few frames.
    constexpr std::size_t mostKnown = 32;
    for (const Known& known : mKnown)
        if (known.part == part && known.leastSaving == leastSaving) return known.boxes;
    Known found{part, leastSaving, find(part, leastSaving)};
    if (mKnown.size() < mostKnown) return mKnown.emplace_back(std::move(found)).boxes;
    Known& replaced = mKnown[mNextKnown];
    mNextKnown = (mNextKnown + 1) % mostKnown;
    replaced = std::move(found);
    return replaced.boxes;
}

// The part's rows of cells are split into bands, each drawn as the runs of its columns that show something; of all
// the ways to split them, the one that draws the fewest pixels, counting `leastSaving` for each box, is found row by
// row. Bands are at most so many rows tall, so that a large part costs in proportion to its cells.
std::vector<Rect> ClearCells::find(const Rect& part, float leastSaving) const
{
    constexpr int tallestBand = 32; // cells
    const auto cellAt = [&](float pixels, int cells, bool up) {
        const float at = pixels / static_cast<float>(mSide);
        return std::clamp(static_cast<int>(up ? std::ceil(at) : std::floor(at)), 0, cells);
    };
    const int left = cellAt(part.left(), mAcross, false), right = cellAt(part.right(), mAcross, true);
    const int top = cellAt(part.bottom(), mDown, false), bottom = cellAt(part.top(), mDown, true); // y down
    const int rows = bottom - top, columns = right - left;
    if (rows <= 0 || columns <= 0) return {};
    const float cell = static_cast<float>(mSide * mSide);
    const float perBox = leastSaving / cell; // in cells
    struct Way {
        float cost = 0;
        int from = 0; ///< the row that the last band begins at
    };
    std::vector<Way> best(static_cast<std::size_t>(rows) + 1);
    std::vector<std::uint8_t> shows(static_cast<std::size_t>(columns));
    std::vector<std::pair<int, int>> runs;
    const auto bandRuns = [&](int from, int to) {
        std::ranges::fill(shows, 0);
        for (int row = from; row < to; ++row)
            for (int column = 0; column < columns; ++column)
                if (!isClear(left + column, top + row)) shows[static_cast<std::size_t>(column)] = 1;
        runsOf(shows, static_cast<int>(std::ceil(perBox / static_cast<float>(to - from))), runs);
    };
    for (int end = 1; end <= rows; ++end) {
        best[static_cast<std::size_t>(end)].cost = -1;
        std::ranges::fill(shows, 0);
        for (int from = end - 1; from >= std::max(0, end - tallestBand); --from) {
            for (int column = 0; column < columns; ++column)
                if (!isClear(left + column, top + from)) shows[static_cast<std::size_t>(column)] = 1;
            runsOf(shows, static_cast<int>(std::ceil(perBox / static_cast<float>(end - from))), runs);
            float cost = best[static_cast<std::size_t>(from)].cost;
            for (const auto& [first, last] : runs)
                cost += static_cast<float>((last - first) * (end - from)) + perBox;
            Way& way = best[static_cast<std::size_t>(end)];
            if (way.cost < 0 || cost < way.cost) way = {cost, from};
        }
    }
    std::vector<Rect> boxes;
    for (int end = rows; end > 0;) {
        const int from = best[static_cast<std::size_t>(end)].from;
        bandRuns(from, end);
        for (const auto& [first, last] : runs)
            boxes.push_back(intersectionOf(
                box((left + first) * mSide, (top + from) * mSide, (left + last) * mSide, (top + end) * mSide), part));
        end = from;
    }
    return boxes;
}

PictureAreas findPictureAreas(const Image& image)
{
    const Rect whole = box(0, 0, image.width, image.height);
    if (image.opaque) return {whole, whole, {}, {}};
    const Rect largest = bestOpaqueBox(image, areaOf);
    // A rounded card's largest box leaves out two bands along its sides: the second box takes in most of them.
    const Rect next = bestOpaqueBox(image, [&](const Rect& candidate) {
        const Rect shared = candidate.intersects(largest) ? intersectionOf(candidate, largest) : Rect{};
        return areaOf(candidate) - areaOf(shared);
    });
    PictureAreas areas{visibleBox(image), largest, next, ClearCells(image)};
    // Asked as a quad that shows the whole picture at about one texel a pixel asks (occlusion.cpp, `reach`), so that
    // `within` keeps the answer and the first frame that draws the picture need not find it on the main thread.
    if (areas.clear.any()) areas.clear.within(whole, leastClearCut);
    return areas;
}

} // namespace kestrune
