#pragma once

#include "game/home/song_lists.h"
#include "game/ui/table.h"

namespace kestrune {

class SongSelectItem;

inline constexpr float songCellHeight = 151;
inline constexpr Size songRowSize{678, 147};

/// Shows a record in the cell that a table is filling. A song row is reused for another song; any other row is built
/// anew. Answers the row when it is a new one.
SongSelectItem* addOrUpdateItem(kvoUITableView& table, SongRecordModel& record, Size rowSize);

/// A list of found songs. It starts hidden.
class SongResultTable : public kvoUITableView {
public:
    /// With `searchPlay`, its rows mark the songs that they start as found by the search page.
    SongResultTable(Size viewSize, bool searchPlay);

    /// `name` becomes the table's, and its rows' search name.
    void show(SongList songs, std::string_view name = "search");
    /// Empties and hides it.
    void clear();

private:
    void _cellProcess();

    SongList mSongs;
    bool mSearchPlay;
};

} // namespace kestrune
