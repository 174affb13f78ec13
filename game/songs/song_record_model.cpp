/*
 * Converts a song record to one line of nine fields separated by ";" and back. Fields are known by
 * position alone, so both directions must keep the same order, and a new field belongs at the end.
 */
#include "game/songs/song_record_model.h"

#include "game/state/text.h"

#include <fmt/core.h>

namespace kestrune {

SongRecordModel::SongRecordModel(const SongModel& song) : SongListing(song)
{
    // Lock kind 0 starts out unlocked and any other kind locked; a saved text can override both
    // values later.
    mIsUnLockType = song.getIsUnLock();
    mIsUnLock = song.getIsUnLock() == 0;
}

std::string SongRecordModel::toText() const
{
    // The third field is inverted, so 0 means unlocked. The reward list uses commas and therefore
    // stays one field.
    return fmt::format("{};{};{:d};{:d};{};{:d};{};{};{}", mBestScore, mIsUnLockType, !mIsUnLock, mIsCollection,
                       mCurStarCount, mFirstGetCoinReword, mBannerLiheOpenNum, mBannerRewardList, mTryCount);
}

void SongRecordModel::applyText(const std::string& text)
{
    // Without a saved text the values from the catalogue and the defaults stand. A text that is
    // too short likewise leaves the later fields as they are.
    if (text.empty()) return;
    int position = 0;
    for (const std::string& field : split(text, ";")) {
        const int number = leadingInt(field);
        switch (++position) {
        case 1: mBestScore = number; break;
        case 2: mIsUnLockType = number; break;
        case 3: mIsUnLock = number == 0; break;
        case 4: mIsCollection = number == 1; break;
        case 5: mCurStarCount = number; break;
        case 6: mFirstGetCoinReword = number == 1; break;
        case 7: mBannerLiheOpenNum = number; break;
        case 8: mBannerRewardList = field; break;
        case 9: mTryCount = number; break;
        default: return;
        }
    }
}

} // namespace kestrune
