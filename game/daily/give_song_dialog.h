#pragma once

#include "game/daily/offer_dialog.h"

namespace kestrune {

/// Gives the player a song as it appears, and offers to play it.
class GiveSongDialog : public OfferDialog {
public:
    /// Opens it on the running scene.
    static void open(int songId = 0, int depth = 999);
    GiveSongDialog();

    KESTRUNE_PROPERTY(int, SongID); ///< 0 for the task's song

private:
    void initView() override;

    SongRecordModel* mRecord;
};

} // namespace kestrune
