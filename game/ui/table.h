#pragma once

#include "engine/core/property.h"
#include "engine/widgets/table_view.h"

namespace kestrune {

/// A scrolling list, anchored at its centre, whose owner fills the cells:
///
///     table->setCellProcessCallback([=] {
///         if (auto* row = table->reusedContent<Row>()) return row->show(items[table->getCurrentIndex()]);
///         place(*table->addCell(), make<Row>(items[table->getCurrentIndex()]), {.name = kvoUITableView::content});
///     });
class kvoUITableView : public Node {
public:
    /// The name of the child that holds a cell's row.
    static constexpr char content[] = "content";

    static kvoUITableView* create(Size viewSize, Size cellSize, bool vertical = true);
    kvoUITableView(Size viewSize, Size cellSize, bool vertical);

    TableView* getTableView() const { return mTable; }
    /// Takes `cellCount` anew, fills the visible cells and returns to the start.
    void reloadData() { mTable->reloadData(); }
    /// Fills the visible cells again, where they are.
    void refreshTable();
    /// Scrolls a vertical list at once so that the cell at `index` stands in the middle of the view, or as near as
    /// the list's ends allow. An index outside the list changes nothing.
    void scrollToCell(int index);
    int cellCount = 0;

    // While a cell is being filled
    int getCurrentIndex() const { return mCurrentIndex; }
    /// Null when there is none to reuse.
    TableViewCell* getCurrentCell() const { return mCurrentCell; }
    /// Makes a new cell the current one.
    TableViewCell* addCell();
    template <typename Row>
    Row* reusedContent() const
    {
        return mCurrentCell ? mCurrentCell->getChildByName<Row>(content) : nullptr;
    }

    KESTRUNE_PROPERTY(std::function<void()>, CellProcessCallback);
    KESTRUNE_PROPERTY(std::function<void(TableViewCell&)>, CellTouchCallback);
    KESTRUNE_PROPERTY(Vec2, OriginContentOffset); ///< for the owner
    /// For cells of different sizes.
    void setTabelViewNonFixCellSizeCallback(std::function<Size(int index)> sizeOf) { mSizeOf = std::move(sizeOf); }

private:
    Size tableCellSizeForIndex(int index) const { return mSizeOf ? mSizeOf(index) : mCellSize; }
    TableViewCell* tableCellAtIndex(int index, TableViewCell* cell);
    void tableCellTouched(TableViewCell& cell);

    Size mCellSize;
    std::function<Size(int)> mSizeOf;
    TableView* mTable;
    Weak<TableViewCell> mCurrentCell;
    int mCurrentIndex = 0;
};

} // namespace kestrune
