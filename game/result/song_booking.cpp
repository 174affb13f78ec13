/*
 * Carries a finished song into the player's counters. bookSong reads its notes once from the cache
 * and passes that one number to the pass card, the leaderboards, the daily challenge and the
 * running totals. bookResultShown counts the result and reports it, and bookAfterResult closes the
 * seasonal count and a skin's trial. They do not check for repeats, so a second call for the same
 * song would count it again.
 */
#include "game/result/song_booking.h"

#include "engine/core/notifications.h"
#include "game/backend/leaderboard_data.h"
#include "game/events/pass_card_manager.h"
#include "game/events/springtime_manager.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/songs/skins.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/saturate.h"

namespace kestrune {
namespace {

constexpr int allStars = 3;
constexpr int resultMilestones[] = {1, 3, 5, 10, 15, 25, 50, 75, 100};
constexpr int resultReachedEvent = 5;

void bookPassCard(int notes)
{
    PassCardManager& pass = *PassCardManager::getInstance();
    if (pass.getPassCardTime() < 1) return;
    // This song's notes replace the last amount here, while the two sums below keep growing.
    pass.setCurAddPCRewardNumber(notes);
    pass.setAddPCRewardNumber(saturatingAdd(pass.getAddPCRewardNumber(), notes));
    pass.setPCRewardNumber(saturatingAdd(pass.getPCRewardNumber(), notes));
}

void bookLeaderboards(int notes)
{
    LeaderboardData* boards = LeaderboardData::getInstance();
    // Takes the rank as it was, so it must come before setNoteRank.
    boards->setNoteNumA(gameData().getNoteRank());
    boards->setNoteNumC(notes);
    gameData().setNoteRank(notes, true);
}

void bookEventGoods(int goods)
{
    SpringtimeManager::getInstance()->addSongGoods(goods);
}

/// The tiles have doubled the notes already. The pass takes them a second time, and the total counts only these.
void bookDoubleNotes(int notes)
{
    GameData& data = gameData();
    // Cleared whether or not the other flag is set. That one is cleared below, so a doubling
    // counts for one song.
    data.setVANoteDouble(false);
    if (!data.getNoteDouble()) return;
    data.setNoteDouble(false);
    data.setNoteTotalNumber(saturatingAdd(data.getNoteTotalNumber(), notes));
    // With 120 notes the pass grows by 240, 120 from bookSong and 120 from here, while
    // getNoteNumber has grown by 120.
    data.setPassNote(saturatingAdd(data.getPassNote(), notes));
}

void countPlayOf(int songId, int stars)
{
    FirebaseAnalyticsService::getInstance()->trackMultiEvent("Game_End_Enter", "song_id;star",
                                                             std::to_string(songId) + ";" + std::to_string(stars));
    key::songTimes.write(songId, saturatingAdd(key::songTimes.read(songId), 1));
}

void endSkinTrial()
{
    SkinRecordManager* skins = SkinRecordManager::getInstance();
    SceneRecordModel* skin = skins->getRecord(gameData().getCurUseSceneSkinId());
    if (!skin || skin->getIsUnLockType() == 0) return;
    gameData().setCurUseSceneSkinId(key::skinInUse.fallback, key::skinImgId.fallback);
    skin->setTry(0);
    skins->saveRecord(skin);
    // Sent last, when the skin in use and its record have both been changed.
    notify(notice::skinUrlData);
}

} // namespace

void bookSong(const FinishedSong& song)
{
    GameData& data = gameData();
    const int notes = data.getNoteNumberCache();
    bookPassCard(notes);
    bookLeaderboards(notes);
    data.addMyScoreNoteRace(song.score);
    data.setPassNote(saturatingAdd(data.getPassNote(), notes));
    data.setNoteNumber(saturatingAdd(data.getNoteNumber(), notes));
    data.setNoteNumberWeek(saturatingAdd(data.getNoteNumberWeek(), notes));
    data.setNoteNumberMonth(saturatingAdd(data.getNoteNumberMonth(), notes));
    // Without a record only the challenge is skipped; the notes still count.
    if (song.record) data.completeDailyChallengeSongStr(song.record->getID(), notes);
    bookEventGoods(data.getNoteNumberDailyChallenge());
    bookDoubleNotes(notes);
    data.setFailCount(song.stars >= allStars ? 0 : data.getFailCount() + 1);
}

void bookResultShown(const FinishedSong& song)
{
    GameData& data = gameData();
    const int results = saturatingAdd(data.getAllOver(), 1);
    const bool cleared = song.stars >= allStars;
    data.setAllOver(results);
    data.onFirebaseEvent(resultReachedEvent, results);
    data.setVipPopState(data.getVipPopState() + 1);
    data.setCurOpenOver(1);
    if (cleared) {
        data.setAllPass(saturatingAdd(data.getAllPass(), 1));
        data.setEvaluateState(data.getEvaluateState() + 1);
    }
    // Matches the new count exactly, so the tenth result is reported and the eleventh is not.
    if (std::ranges::count(resultMilestones, results) > 0)
        FirebaseAnalyticsService::getInstance()->trackEventAF("enter_overpage_" + std::to_string(results));
    if (song.record) countPlayOf(song.record->getID(), song.stars);
    if (!key::guideFirstMiss.read()) key::guideFirstMiss.write(true);
    // The record is tested before it is read. Local music and a result under three stars leave the
    // first clear as it was.
    if (cleared && song.firstClearDue && song.record && song.record->starsCount() && !data.getLocalMusicState())
        SongRecordManager::getInstance()->saveFirstOverGetReword(song.record->getID(), false);
    data.setThreeStarCount(1);
    data.setCurDayPlaySongNum(1);
}

void bookAfterResult(const FinishedSong& song)
{
    GameData& data = gameData();
    // Tested before it is cleared, so the flag holds back one song, after which results with a
    // star count again.
    if (song.stars > 0 && !data.getChristmasFirst()) data.setChristmasPlay(saturatingAdd(data.getChristmasPlay(), 1));
    data.setChristmasFirst(false);
    endSkinTrial();
}

} // namespace kestrune
