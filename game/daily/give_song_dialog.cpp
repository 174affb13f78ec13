#include "game/daily/give_song_dialog.h"

#include "game/daily/reward_pieces.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"

namespace kestrune {

void GiveSongDialog::open(int songId, int depth)
{
    auto* dialog = make<GiveSongDialog>();
    dialog->setSongID(songId);
    addToScene(dialog, depth);
}

GiveSongDialog::GiveSongDialog() : mRecord(SongRecordManager::getInstance()->getRecord(gameData().getTaskSongId())) {}

void GiveSongDialog::initView()
{
    SongRecordManager& records = *SongRecordManager::getInstance();
    if (mSongID != 0) mRecord = records.getRecord(mSongID);
    gameData().setSongUnlockTrack(mRecord ? mRecord->getID() : mSongID, "event");
    if (!mRecord) {
        if (mSongID != 0) records.saveEmptySongUnlock(mSongID); // a later song list may have it
        return removeFromParent();
    }
    records.unlockForGood(mRecord->getID());

    addCard();
    Label* heading = keyLabel("daliytask_songcongratulations", 58);
    heading->setColour(rewardTitleColour);
    heading->setShadow({{46, 62, 124}, {2, -3}, 3});
    addHeading(heading);
    addSong(*mRecord);
    celebrateGift([this] { unlockAndStart(*this, mRecord, "downLoad0"); });
}

} // namespace kestrune
