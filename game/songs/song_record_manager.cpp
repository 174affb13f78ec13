/*
 * Keeps the player's record of each song, writes changes to the store and starts play. Records are
 * built from the catalogue and then overlaid with the saved text, so the catalogue must exist
 * first. The save methods that take an id change one field in memory through a shared template and
 * then write the whole record. Starting play looks up the record, has SongManger load the chart
 * and, if asked, changes the scene.
 */
#include "game/songs/song_record_manager.h"

#include "engine/core/director.h"
#include "engine/io/store.h"
#include "game/play/game_load_scene.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"

#include <algorithm>

namespace kestrune {
namespace {

std::string recordKey(int id)
{
    return key::songRecordPrefix + std::to_string(id);
}

// Each switch hides a pack under both of its tags, the plain one and the one ending in "_iap".
bool isOfWithdrawnPack(const std::string& tag)
{
    return (gameData().isHideDizade2010IAP() && (tag == "Dizade2010_iap" || tag == "Dizade2010")) ||
           (gameData().isHideQuarterSong() && (tag == "DidereDoro_iap" || tag == "DidereDoro"));
}

} // namespace

SongRecordManager* SongRecordManager::getInstance()
{
    static SongRecordManager* instance = nullptr;
    if (!instance) SongManger::getInstance(); // the game state's loading may come back here
    // The call above may already have built the instance, so it is tested again to keep a second
    // one from replacing it.
    if (!instance) {
        instance = new SongRecordManager;
        instance->resetAll();
    }
    return instance;
}

void SongRecordManager::resetAll()
{
    // Old records remain in mEveryRecord, so pointers held elsewhere stay valid, but getRecord no
    // longer finds them and later saves by id do not reach them.
    mRecords.clear();
    mIsGamePlaying = false;
    mCurPlaySong = nullptr;
    readNoteSongs();
    for (const SongModel* song : SongManger::getInstance()->getSongList()) {
        auto* record = make<SongRecordModel>(*song);
        if (isOfWithdrawnPack(record->getSongTagStr())) record->setIsRemoved(true);
        // Must come before the test below, since the saved text decides whether the player owns
        // the song. A removed song saved as unlocked stays in the list; a locked one is dropped.
        record->applyText(store().getString(recordKey(record->getID())));
        if (record->getIsRemoved() && !record->getIsUnLock()) continue;
        mRecords.push_back(record);
        mEveryRecord.emplace_back(record);
    }
}

SongRecordModel* SongRecordManager::getRecord(int id) const
{
    const auto found = std::ranges::find(mRecords, id, &SongRecordModel::getID);
    return found == mRecords.end() ? nullptr : *found;
}

// Ignores null, which lets saveField pass on a failed lookup. The whole record is written, so
// changes made earlier in memory only are stored along with it.
void SongRecordManager::saveRecord(SongRecordModel* record, bool upload)
{
    if (record) gameData().setStringForKey(recordKey(record->getID()), record->toText(), upload);
}

// The setter and the value must have the same type, as Value is deduced from both.
template <typename Value>
bool SongRecordManager::saveField(int id, void (SongRecordModel::*set)(Value), Value value, bool upload)
{
    SongRecordModel* record = getRecord(id);
    if (record) (record->*set)(std::move(value));
    saveRecord(record, upload);
    return record != nullptr;
}

bool SongRecordManager::saveBestScore(int id, int score)
{
    const SongRecordModel* record = getRecord(id);
    // An equal score counts as reached: with a best of 500, another 500 is saved and answers true,
    // while 499 answers false and writes nothing.
    return record && score >= record->getBestScore() && saveField(id, &SongRecordModel::setBestScore, score, false);
}

bool SongRecordManager::saveBestStarCount(int id, int stars)
{
    const SongRecordModel* record = getRecord(id);
    return record && stars >= record->getCurStarCount() &&
           saveField(id, &SongRecordModel::setCurStarCount, stars, false);
}

bool SongRecordManager::saveTryCount(int id, int tries)
{
    return saveField(id, &SongRecordModel::setTryCount, tries, true);
}

bool SongRecordManager::saveUnlock(int id, bool unlocked)
{
    return saveField(id, &SongRecordModel::setIsUnLock, unlocked, true);
}

bool SongRecordManager::saveIsUnlockType(int id, int type)
{
    return saveField(id, &SongRecordModel::setIsUnLockType, type, true);
}

bool SongRecordManager::saveCollection(int id, bool favourite)
{
    return saveField(id, &SongRecordModel::setIsCollection, favourite, true);
}

bool SongRecordManager::saveFirstOverGetReword(int id, bool due)
{
    return saveField(id, &SongRecordModel::setFirstGetCoinReword, due, false);
}

bool SongRecordManager::saveFirstEndless(int id, bool done)
{
    // toText does not contain this flag, so it is gone after a restart although the record is
    // written here.
    return saveField(id, &SongRecordModel::setFirstEndless, done, false);
}

bool SongRecordManager::saveBannerGetLiheCountReword(int id, int count)
{
    return saveField(id, &SongRecordModel::setBannerLiheOpenNum, count, true);
}

bool SongRecordManager::saveBannerRewardList(int id, const std::string& flags)
{
    return saveField(id, &SongRecordModel::setBannerRewardList, flags, true);
}

// Works on a temporary record with default values and overwrites what was stored for the id. The
// records in memory do not change; a song of the catalogue shows the unlock after the next
// resetAll.
bool SongRecordManager::saveEmptySongUnlock(int id)
{
    SongRecordModel record;
    record.setID(id);
    record.setIsUnLock(true);
    saveRecord(&record);
    return true;
}

void SongRecordManager::startGamePlay(int id, bool fromFirstSong, bool openLoadingScene)
{
    mCurPlaySong = getRecord(id);
    // An unknown id ends here with no current song, and neither the playing flag nor the scene
    // changes.
    if (!mCurPlaySong) return;
    gameData().setCurrPlaySongIdx(id);
    mIsGamePlaying = true;
    replaceSence(id, fromFirstSong, openLoadingScene);
}

void SongRecordManager::replaceSence(int id, bool fromFirstSong, bool openLoadingScene)
{
    SongManger::getInstance()->loadSong(id);
    // Comes after loadSong because it replaces the current song with the one generated for the
    // device's music.
    if (gameData().getLocalMusicState()) SongManger::getInstance()->randomSongData();
    if (!openLoadingScene) return;
    director().replaceScene(GameLoadScene::create(fromFirstSong));
}

void SongRecordManager::replaceCustomSence()
{
    director().replaceScene(GameLoadScene::create(false));
}

// The loaded song goes first because it may differ from the record, as with device music, which
// has an id of its own.
int playedSongId()
{
    if (const SongModel* song = SongManger::getInstance()->getSong()) return song->getID();
    const SongRecordModel* record = SongRecordManager::getInstance()->getCurPlaySong();
    return record ? record->getID() : 0;
}

} // namespace kestrune
