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
    if (const auto fill = mCellProcessCallback) fill();
    if (mCurrentCell) mCurrentCell->setContentSize(tableCellSizeForIndex(index));
    return mCurrentCell;
}

void kvoUITableView::refreshTable()
{
    for (TableViewCell* cell : mTable->getVisibleCells())
        if (cell->getIndex() < cellCount) tableCellAtIndex(cell->getIndex(), cell);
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
