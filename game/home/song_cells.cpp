#include "game/home/song_cells.h"

#include "game/ui/layout.h"

namespace kestrune {

SongSelectItem* addOrUpdateItem(kvoUITableView& table, SongRecordModel&, Size)
{
    if (!table.getCurrentCell()) table.addCell();
    return nullptr; // TODO(home): the rows
}

SongResultTable::SongResultTable(Size viewSize, bool searchPlay)
    : kvoUITableView(viewSize, {viewSize.width, songCellHeight}, true), mSearchPlay(searchPlay)
{
    setAnchorPoint(Anchor::BottomLeft);
    setCellProcessCallback([this] { _cellProcess(); });
    clear();
}

void SongResultTable::show(SongList songs, std::string_view name)
{
    mSongs = std::move(songs);
    setName(name);
    setVisible(true);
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
    addOrUpdateItem(*this, *mSongs[getCurrentIndex()], songRowSize);
}

} // namespace kestrune
