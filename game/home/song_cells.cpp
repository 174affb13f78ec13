/*
 * Fills table cells with song rows and provides the table that shows found songs. The table asks
 * for one cell at a time through its callback; addOrUpdateItem then updates the row already there
 * or builds a new one, and only a new row is given its search settings. The list and the cell
 * count change together in show, which keeps the cell index inside the list.
 */
#include "game/home/song_cells.h"

#include "game/home/rows/song_select_item.h"
#include "game/ui/layout.h"

namespace kestrune {
namespace {

SONG_ITEM_TYPE rowTypeOf(const SongRecordModel& record)
{
    switch (record.getItemType()) {
    case itemType::Scene: return SONG_ITEM_TYPE::Recommended;
    case itemType::StarBanner: return SONG_ITEM_TYPE::StarBanner;
    case itemType::DeviceMusic: return SONG_ITEM_TYPE::LocalMusic;
    case itemType::Cards: return SONG_ITEM_TYPE::Card;
    // Every other record type is shown as an ordinary song row.
    default: return SONG_ITEM_TYPE::Song;
    }
}

} // namespace

SongSelectItem* addOrUpdateItem(kvoUITableView& table, SongRecordModel& record, Size rowSize)
{
    const SONG_ITEM_TYPE type = rowTypeOf(record);
    auto* row = table.reusedContent<SongSelectItem>();
    // Both the old row and the new record have to be of the song type. Two banners, for instance,
    // are not updated in place; the row is built again.
    if (row && type == SONG_ITEM_TYPE::Song && row->getItemType() == type) {
        row->updateRecord(&record);
        return nullptr;
    }
    // The old row goes first, since the new one takes its place in the same cell.
    if (row) row->removeFromParent();
    Node& cell = table.getCurrentCell() ? *table.getCurrentCell() : *table.addCell();
    return place(cell, SongSelectItem::create(&record, rowSize, type, false),
                 {.at = perVec(table, 0.5f, 0), .anchor = Anchor::BottomCentre, .name = kvoUITableView::content});
}

SongResultTable::SongResultTable(Size viewSize, bool searchPlay)
    : kvoUITableView(viewSize, {viewSize.width, songCellHeight}, true), mSearchPlay(searchPlay)
{
    setAnchorPoint(Anchor::BottomLeft);
    setCellProcessCallback([this] { _cellProcess(); });
    // Starts the table through the same path as a later reset: no songs, the default name, hidden.
    clear();
}

void SongResultTable::show(SongList songs, std::string_view name)
{
    mSongs = std::move(songs);
    setName(name);
    setVisible(true);
    // Counted from mSongs, because the parameter has been moved from. Both have to be set before
    // reloadData, which relies on them.
    cellCount = static_cast<int>(mSongs.size());
    reloadData();
}

void SongResultTable::clear()
{
    show({});
    setVisible(false);
}

void SongResultTable::_cellProcess()
{
    SongSelectItem* row = addOrUpdateItem(*this, *mSongs[getCurrentIndex()], songRowSize);
    // Null stands for a reused row, which got its search flags when it was built.
    if (!row) return;
    row->setIsSearch(1);
    row->setSearchPlay(mSearchPlay);
    row->setSearchName(getName());
}

} // namespace kestrune
