#pragma once

namespace kestrune {

/// Why the saved state cannot take writes, as the player is told it.
enum class SaveTrouble {
    None,
    NoRoom,       ///< the disk is full, or the file may grow no more
    NoPermission, ///< the file or its folder may not be written, or someone else holds it
    Damaged,      ///< the file refuses the writes: it was damaged, or changed by hand
};

} // namespace kestrune
