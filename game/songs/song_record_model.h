#pragma once

#include "game/songs/song_model.h"

namespace kestrune {

/// Where a song's preview stands.
namespace previewState {
enum : int { Unknown = 0, Missing = 1, Displaced = 2, Waiting = 3, Ready = 4 };
}

/// The player's record of one song. Setters change memory only; `SongRecordManager` saves.
class SongRecordModel : public Object, public SongListing {
public:
    SongRecordModel() = default;
    explicit SongRecordModel(const SongModel& song);

    /// The saved fields, separated by ";".
    std::string toText() const;
    /// Takes as many fields as the text has.
    void applyText(const std::string& text);
    /// A song that is still being tried earns no stars.
    bool starsCount() const { return getTryCount() >= getTryNumber(); }

    // Saved
    KESTRUNE_PROPERTY(int, BestScore);
    KESTRUNE_PROPERTY(int, IsUnLockType); ///< how it is unlocked; 0 when it need not be
    KESTRUNE_PROPERTY(bool, IsUnLock);
    KESTRUNE_PROPERTY(bool, IsCollection); ///< a favourite
    KESTRUNE_PROPERTY(int, CurStarCount);
    KESTRUNE_PROPERTY(bool, FirstGetCoinReword, true);             ///< the first clear's coins are still due
    KESTRUNE_PROPERTY(int, BannerLiheOpenNum);                     ///< gift boxes opened
    KESTRUNE_PROPERTY(std::string, BannerRewardList, "0,0,0,0,0"); ///< "1" for each gift taken
    KESTRUNE_PROPERTY(int, TryCount);

    // For this run only
    KESTRUNE_PROPERTY(int, SerialNumber);
    KESTRUNE_PROPERTY(float, CurItemPosY);
    KESTRUNE_PROPERTY(bool, IsPlaying); ///< its preview
    KESTRUNE_PROPERTY(int, IsUnDownLoad, previewState::Missing);
    KESTRUNE_PROPERTY(bool, FirstEndless);
};

} // namespace kestrune
