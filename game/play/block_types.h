#pragma once

/// The words the whole play screen shares: what a tile or a row is, how a touch was judged, and where a swipe
/// tile wants the finger to go. The numbers are those of the charts and of the saved miss codes: keep them.
namespace kestrune {

/// The kind of a tile, and of a row.
enum class BLOCK_TYPE {
    Normal = 0,       ///< one note; 1.5 unit rows or longer it is held like a long tile
    Diamond = 2,      ///< collected rather than tapped; its loss costs no life
    Start = 3,        ///< the tile that begins the song, and the row placed on a relive
    Uncounted = 4,    ///< shown, but left out of its row's tile list and count
    Hold = 6,         ///< counted among the held kinds; nothing spawns it
    Long = 7,         ///< the long tile of a 'd' note, which switches the QTE look
    Double = 8,       ///< two tiles side by side in one row
    ReliveStart = 10, ///< the start tile's look after a relive; nothing spawns it
    Oblique = 11,     ///< a path of bars leaning from lane to lane
    Big = 12,         ///< two lanes wide
};

/// The judgement of a touch, and the judgement a row would get if touched now.
enum class CLICK_EVENT_TYPE { Perfect = 1, Great = 2, Cool = 3, Miss = 4, None = 5 };

/// Where a swipe tile wants the finger to go, in screen directions (y up).
enum class CLICK_MOVE_DIR { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

} // namespace kestrune
