/*
 * These tests follow song files from the list to the loudspeaker: whether a download is still
 * needed, where a preview is played from, what happens when one arrives or fails, and when a
 * fetched song list is kept. Files are planted with putDownload(), and song 1003 is the one the
 * fixture's list marks for download.
 */
#include "engine/io/files.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/notices.h"
#include "tests/state/phone.h"

namespace kestrune {
namespace {

using SongFiles = Phone;

TEST_F(SongFiles, ADownloadIsNeededUntilItsFileHoldsSomething)
{
    GameData& data = launch();
    EXPECT_FALSE(data.IsNeedDownLoad(1001, false));
    // An empty file does not count as downloaded.
    putDownload("mp3/1003.mp3", "");
    EXPECT_TRUE(data.IsNeedDownLoad(1003, false));
    putDownload("mp3/1003.mp3", "music");
    EXPECT_FALSE(data.IsNeedDownLoad(1003, false));
    EXPECT_TRUE(data.IsNeedDownLoad(1003, true));

    // The name must match exactly: a leading zero, the preview's suffix, or a song that is not a
    // download is turned down.
    EXPECT_TRUE(data.isDownLoaDingSongString("1003.mp3", false));
    for (const char* name : {"01003.mp3", "1003_s.mp3", "1001.mp3"})
        EXPECT_FALSE(data.isDownLoaDingSongString(name, false)) << name;
}

TEST_F(SongFiles, APreviewPlaysFromWhereItIsAndNeverDuringAGame)
{
    GameData& data = launch();
    const auto played = [&](int songId) {
        // Cleared first, so that a true flag afterwards can only come from this attempt. Without
        // it, the last music name would be left over from an earlier one.
        data.setIsCurPlaySong(false);
        data.setCurrPlaySongIdx(songId);
        data.setPlayBgSong();
        return data.getIsCurPlaySong() ? SongManger::getInstance()->getLastMusicName() : "nothing";
    };
    EXPECT_EQ(played(1001), "cv/1001_s.mp3");
    EXPECT_EQ(played(GameData::noSong), "nothing");
    EXPECT_EQ(played(1003), "nothing");
    putDownload("mp3/1003_s.mp3", "music");
    EXPECT_EQ(played(1003), files::writablePath() + "mp3/1003_s.mp3");
    data.setIsOpenGameScene(true);
    // Song 1001 played at the start of the test, so only the open game scene can be holding it
    // back.
    EXPECT_EQ(played(1001), "nothing");
}

TEST_F(SongFiles, AnArrivedPreviewStartsOnlyIfAwaitedAndAFailedOneIsReported)
{
    GameData& data = launch();
    SongRecordModel* record = SongRecordManager::getInstance()->getRecord(1003);
    const auto& toasts = observe(notice::toast);
    putDownload("mp3/1003_s.mp3", "music");
    // Displaced comes first because it must leave nothing playing; after Waiting the flag would
    // already be true.
    for (const int state : {previewState::Displaced, previewState::Waiting}) {
        record->setIsUnDownLoad(state);
        data.setDownLoadSongDataCallBack(1003, true);
        EXPECT_EQ(record->getIsUnDownLoad(), previewState::Ready);
        EXPECT_EQ(data.getIsCurPlaySong(), state == previewState::Waiting);
    }
    // Song 9 is not in the list. Of the two failures, only the one for 1003 may raise a toast.
    data.setDownLoadSongDataCallBack(9, false);
    data.setDownLoadSongDataCallBack(1003, false);
    EXPECT_THAT(toasts, testing::ElementsAre(1));
    EXPECT_EQ(record->getIsUnDownLoad(), previewState::Missing);
    EXPECT_EQ(data.getCurrPlaySongIdx(), GameData::noSong);
    EXPECT_FALSE(data.getIsCurPlaySong());
}

TEST_F(SongFiles, TheRemoteListIsKeptOnlyWhileItIsValid)
{
    GameData& data = launch();
    // The file stays on disk between calls, so each step below starts from what the previous one
    // left. The reload flag is cleared each time and shows only the latest fetch.
    const auto keptAfterFetching = [&](bool switchedOn, int songs) {
        std::string list = "header";
        for (int id = 1; id <= songs; ++id)
            list += "&#x000A;" + ListedSong{id}.row();
        answers["getBoolean songlist"] = switchedOn;
        answers["getString songlist_remote"] = list;
        data.setNeedReloadSongListConfig(false);
        data.fetchRemoteSongList();
        return data.isHaveFile("data/", "song_list.csv", true);
    };
    EXPECT_FALSE(keptAfterFetching(false, 9));
    EXPECT_TRUE(keptAfterFetching(true, 9));
    EXPECT_TRUE(data.getNeedReloadSongListConfig());
    // Switched off, the fetch leaves the list kept by the step before alone.
    EXPECT_TRUE(keptAfterFetching(false, 0));
    // Nine songs are enough and eight are not; the refused list also takes the kept file away.
    EXPECT_FALSE(keptAfterFetching(true, 8));
    EXPECT_FALSE(data.getNeedReloadSongListConfig());
}

} // namespace
} // namespace kestrune
