#pragma once

#include "game/daily/offer_dialog.h"

namespace kestrune {

/// Recommends a locked song: its preview plays from the disc, and a video unlocks it for good and starts it.
class HomeRecommendSong : public OfferDialog {
public:
    static HomeRecommendSong* create() { return make<HomeRecommendSong>(); }
    HomeRecommendSong();

    /// The song offered; null when no song is left to recommend, and the pop-up then closes at once.
    SongRecordModel* getRecord() const { return mRecord; }

private:
    void initView() override;
    void addVideoButton();
    void unlockByVideo();
    /// Unlocks the song for good, then starts it, or fetches it first. A failed download leaves it unlocked.
    void songItemSelectStart(const SongRecordModel& song);

    SongRecordModel* mRecord;
};

} // namespace kestrune
