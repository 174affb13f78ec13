/*
 * Checks what the song and skin records, the song list and the song draw of the note race keep,
 * inside a launched app. The managers are singletons that live as long as a launch, so each test
 * builds its own Installation or Driver. The first test launches twice over one store, because
 * only a second launch shows that a value was really written.
 */
#include "engine/io/files.h"
#include "game/songs/skins.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "tests/support/journey.h"

#include <fmt/core.h>
#include <set>

namespace kestrune {
namespace {

TEST(Records, SavedFieldsComeBackAndBestsOnlyRise)
{
    Installation app;
    app.options.emptyScene = true;
    // Three of the record's nine fields are saved here; reading has to fill in the others, among
    // them a 1 in the sixth.
    app.withStore([](KeyValueStore& saved) { saved.setString("song_record_1003", "1200;2;1"); });
    app.launch([](Driver&) {
        SongRecordManager& records = *SongRecordManager::getInstance();
        EXPECT_EQ(records.getRecord(1003)->toText(), "1200;2;1;0;0;1;0;0,0,0,0,0;0");
        gameData().setHasDataChanged(false);
        EXPECT_FALSE(records.saveBestScore(1003, 1199));
        EXPECT_TRUE(records.saveBestStarCount(1003, 3));
        // No record has the id -7, so the save is refused. The star count above did rise, yet the
        // change mark stays down until unlockForGood() raises it.
        EXPECT_FALSE(records.saveTryCount(-7, 1));
        EXPECT_FALSE(gameData().getHasDataChanged());
        records.unlockForGood(1003);
        EXPECT_TRUE(gameData().getHasDataChanged());
        SkinRecordManager::getInstance()->unlockForGood(6002);
    });
    app.launch([](Driver&) {
        // The fifth field holds the 3 stars saved above, and 1200 was not lowered to 1199. The
        // second and third fields went from 2;1 to 0;0 with the permanent unlock.
        EXPECT_EQ(SongRecordManager::getInstance()->getRecord(1003)->toText(), "1200;0;0;0;3;1;0;0,0,0,0,0;0");
        EXPECT_TRUE(SkinRecordManager::getInstance()->getRecord(6002)->getIsUnLock());
    });
}

TEST(Catalogue, ARemoteListNeedsNineSongsAndOldEntriesSurviveItsReading)
{
    Driver game({.settings = {"remote_songlist=true"}, .emptyScene = true});
    SongManger& songs = *SongManger::getInstance();
    // This pointer and heldNote are taken before the lists are reset and read afterwards, so
    // replaced entries must stay alive for whoever still holds them.
    const SongRecordModel* held = SongRecordManager::getInstance()->getRecord(1001);
    songs.loadSong(1001);
    const SongNoteModel* heldNote = songs.nextTile();
    ASSERT_NE(heldNote, nullptr);
    const auto reloadWith = [&](int count) {
        std::string list = "header\n";
        for (int id = 1; id <= count; ++id)
            list += fmt::format("0,{},,,,,,,,22001,1e1,,,2.9,,,,,,1e1\n", id);
        files::createDirectory(files::writablePath() + "data");
        // The file must be in place before the resets, since the lists are read again after them.
        files::write(files::writablePath() + "data/song_list.csv", list);
        songs.resetAll();
        SongRecordManager::getInstance()->resetAll();
        game.frame();
    };
    // Eight rows are turned down: the list starts at 2001, while these rows carry the ids 1 to 8.
    // Of 501 rows, 500 become songs.
    reloadWith(8);
    EXPECT_EQ(songs.getSongList().front()->getID(), 2001);
    reloadWith(501);
    ASSERT_EQ(songs.getSongCount(), 500);
    const SongModel& song = *songs.getSongList().back();
    EXPECT_EQ(std::tuple(song.getIconType(), song.getSongType(), song.getIsUnLock(), song.getHardType()),
              std::tuple(0, 10, 2, 1));
    EXPECT_EQ(held->getID(), 1001);
    EXPECT_FALSE(heldNote->getNoteStr().empty());
}

TEST(Records, TheNextSongSkipsLockedOnesAndWraps)
{
    const Driver game({.emptyScene = true});
    SongRecordManager& records = *SongRecordManager::getInstance();
    const SongRecordModel* first = records.getNextPlaySong();
    // With as many steps as there are unlocked songs, a full round must end where it began.
    for (int step = 0; step < records.getUnlockAllCount(); ++step) {
        records.setCurPlaySong(records.getNextPlaySong());
        EXPECT_TRUE(records.getCurPlaySong()->getIsUnLock());
    }
    EXPECT_EQ(records.getNextPlaySong(), first);
}

TEST(Records, TheNoteRaceDrawsThreeSongsAndKnowsNoOtherPlace)
{
    const Driver game({.emptyScene = true});
    SongRecordManager& records = *SongRecordManager::getInstance();
    records.resetNoteSong();
    std::set<int> drawn;
    for (int index = 0; index < SongRecordManager::noteSongCount; ++index) {
        EXPECT_TRUE(records.getRecord(records.getNoteSongID(index))->getIsUnLock());
        EXPECT_EQ(store().getInt(fmt::format("mNoteSongArr{}", index)), records.getNoteSongID(index));
        drawn.insert(records.getNoteSongID(index));
    }
    EXPECT_EQ(drawn.size(), 3u);
    // The valid places are 0 to 2, so -1 and 3 are the nearest wrong ones; they read as 0 or false
    // and write no key.
    for (const int outside : {-1, 3}) {
        records.setNoteSongSign(outside);
        EXPECT_EQ(records.getNoteSongID(outside), 0);
        EXPECT_FALSE(records.getNoteSongSign(outside));
        EXPECT_FALSE(store().contains(fmt::format("mNoteSongSign{}", outside)));
    }
}

} // namespace
} // namespace kestrune
