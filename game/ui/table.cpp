/*
 * Lets an owner fill a scrolling list through callbacks. The engine's table asks for the count,
 * sizes and contents through the lambdas set up in the constructor, which read this object's
 * fields at each call. During a fill the current cell and index pass between the table, the
 * owner's callback and addCell, so both are set before the callback runs.
 */
#include "game/ui/table.h"

namespace kestrune {

kvoUITableView* kvoUITableView::create(Size viewSize, Size cellSize, bool vertical)
{
    return make<kvoUITableView>(viewSize, cellSize, vertical);
}

kvoUITableView::kvoUITableView(Size viewSize, Size cellSize, bool vertical) : mCellSize(cellSize)
{
    TableView::Source source{
        .count = [this] { return cellCount; },
        .size = [this](int index) { return tableCellSizeForIndex(index); },
        .fill = [this](int index, TableViewCell* spare) { return tableCellAtIndex(index, spare); },
        .tapped = [this](TableViewCell& cell) { tableCellTouched(cell); },
    };
    using enum ScrollView::Direction;
    mTable = make<TableView>(viewSize, vertical ? Vertical : Horizontal, std::move(source));
    addChild(mTable);
    setContentSize(viewSize);
    setAnchorPoint(Anchor::Centre);
}

TableViewCell* kvoUITableView::tableCellAtIndex(int index, TableViewCell* cell)
{
    mCurrentCell = cell;
    mCurrentIndex = index;
    // The copy keeps the function alive even if it replaces the callback while it runs.
    if (const auto fill = mCellProcessCallback) fill();
    if (mCurrentCell) mCurrentCell->setContentSize(tableCellSizeForIndex(index));
    return mCurrentCell;
}

void kvoUITableView::refreshTable()
{
    // The returned cell is not used here, so the callback has to refill the one it gets. Cells
    // past a lowered cellCount are skipped, as the owner may have no item for them.
    for (TableViewCell* cell : mTable->getVisibleCells())
        if (cell->getIndex() < cellCount) tableCellAtIndex(cell->getIndex(), cell);
}

void kvoUITableView::scrollToCell(int index)
{
    if (index < 0 || index >= cellCount) return;
    float above = 0;
    for (int before = 0; before < index; ++before)
        above += tableCellSizeForIndex(before).height;
    const float middle = above + tableCellSizeForIndex(index).height / 2; // from the list's top
    const float view = mTable->getViewSize().height;
    // At y = view - content the list's top stands at the view's top; each point more shows one point further down.
    const float offset = view - mTable->getContainerSize().height + middle - view / 2;
    // With a view of 300 and ten cells of 100, index 5 has its middle at 550 and gives 300 - 1000
    // + 550 - 150 = -300. Index 0 gives -800, beyond the -700 at which the list's top meets the
    // view's, hence the clamping.
    mTable->setContentOffset(mTable->clampOffset({0, offset}));
}

TableViewCell* kvoUITableView::addCell()
{
    mCurrentCell = make<TableViewCell>();
    mCurrentCell->setContentSize(tableCellSizeForIndex(mCurrentIndex));
    return mCurrentCell;
}

void kvoUITableView::tableCellTouched(TableViewCell& cell)
{
    if (const auto callback = mCellTouchCallback) callback(cell);
}

} // namespace kestrune
