/*
 * Shows a long list with cells for just the part in the window. `reloadData` adds the sizes up
 * into `mEdges`, and each scroll searches those edges for the range in view, moves cells outside
 * it to `mSpare` and fills the gaps from there through the source.
 */
#include "engine/widgets/table_view.h"

#include <algorithm>

namespace kestrune {

TableView::TableView(Size viewSize, Direction direction, Source source)
    : ScrollView(viewSize, direction), mSource(std::move(source))
{}

void TableView::reloadData()
{
    // The empty range retires all the cells while their old indices still hold.
    retireCellsOutside(0, 0);
    mEdges = {0};
    for (int index = 0, total = mSource.count(); index < total; ++index) {
        const Size size = mSource.size(index);
        // Sizes of 40 and 60 give edges 0, 40 and 100. Counting negative sizes as 0 keeps the
        // edges sorted, which the binary searches need.
        mEdges.push_back(mEdges.back() + std::max(0.f, isVertical() ? size.height : size.width));
    }
    const Size view = getViewSize();
    setContainerSize(isVertical() ? Size{view.width, mEdges.back()} : Size{mEdges.back(), view.height});
    // Also creates the first cells, since moving the container calls `onScrolled`.
    scrollToStart();
}

std::vector<TableViewCell*> TableView::getVisibleCells() const
{
    std::vector<TableViewCell*> cells;
    for (const auto& [index, cell] : mVisible)
        cells.push_back(cell);
    return cells;
}

void TableView::onScrolled()
{
    const Size view = getViewSize();
    const float from = isVertical() ? mEdges.back() + getContentOffset().y - view.height : -getContentOffset().x;
    const float to = from + (isVertical() ? view.height : view.width);
    // With edges 0, 40 and 100, a window from 40 to 90 gives `first` 1 and `end` 2: a cell that
    // merely touches the window's edge is left out.
    const int first = std::max(0, static_cast<int>(std::ranges::upper_bound(mEdges, from) - mEdges.begin()) - 1);
    const int end = static_cast<int>(std::ranges::lower_bound(mEdges, to) - mEdges.begin());
    retireCellsOutside(first, end);
    for (int index = first; index < std::min(end, count()); ++index)
        if (!mVisible.contains(index)) showCell(index);
}

void TableView::retireCellsOutside(int first, int end)
{
    for (TableViewCell* cell : getVisibleCells()) {
        if (cell->mIndex >= first && cell->mIndex < end) continue;
        // The spare list takes its reference before the map drops its own, so the cell survives
        // the move. The loop runs over a copy, which makes erasing from the map possible.
        mSpare.emplace_back(cell);
        mVisible.erase(cell->mIndex);
        cell->detachFromParent();
    }
}

void TableView::showCell(int index)
{
    Ref<TableViewCell> spare;
    if (!mSpare.empty()) {
        spare = mSpare.back();
        mSpare.pop_back();
    }
    TableViewCell* cell = mSource.fill(index, spare);
    // `fill` is the owner's code and may have reloaded a shorter list, so the index is tested
    // again before `mEdges` is read.
    if (!cell || index >= count()) return;
    cell->mIndex = index;
    // Vertical positions count from the container's bottom, so with edges 0, 40 and 100 the first
    // cell sits at y = 60.
    cell->setPosition(isVertical() ? Vec2{0, mEdges.back() - mEdges[index + 1]} : Vec2{mEdges[index], 0});
    mVisible[index] = cell;
    getContainer().addChild(cell);
}

void TableView::onTapped(Vec2 world)
{
    const Vec2 point = getContainer().toLocal(world);
    const float distance = isVertical() ? mEdges.back() - point.y : point.x;
    // A point past the last edge gives an index that no cell has, so nothing is tapped.
    const auto found = mVisible.find(static_cast<int>(std::ranges::upper_bound(mEdges, distance) - mEdges.begin()) - 1);
    // The temporary `Ref` keeps the cell alive while the handler runs, even if that handler
    // changes the list.
    if (found != mVisible.end() && mSource.tapped) mSource.tapped(*Ref(found->second));
}

} // namespace kestrune
