/*
 * Shows one song record in a small cell and turns a tap into a song start, a rewarded video or the
 * import of device music. updateItem decides which of these applies and stores it as the icon's
 * tag; clickPlayBtn later acts on that tag alone. Both ways to a song, direct and through a video,
 * end in songItemSelectStart, which counts the try before the song is downloaded or started.
 */
#include "game/home/search_item.h"

#include "game/home/rows/row_style.h"
#include "game/platform/function_library.h"
#include "game/platform/watch_video.h"
#include "game/songs/down_load_layer.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"

namespace kestrune {
namespace {

constexpr int longestText = 9; // characters
constexpr float textWidth = 150;
constexpr char blankIcon[] = "songIcon/0.png";

/// Every start from a cell is a try, for a VIP too, and enough tries unlock the song.
void songItemSelectStart(SongRecordModel& song)
{
    SongManger::getInstance()->stopMusicBg();
    gameData().setLocalMusicState(false);
    gameData().setSearchPlay(true);
    if (gameData().getRecomSongId() == song.getID()) gameData().setDailyRecom(1);

    SongRecordManager& records = *SongRecordManager::getInstance();
    // The new count is saved first and then read back from the record for the comparison below.
    // With a try number of 3 and two earlier tries, this start saves 3, and 3 >= 3 unlocks the
    // song.
    records.saveTryCount(song.getID(), song.getTryCount() + 1);
    if (song.getTryCount() >= song.getTryNumber()) records.unlockForGood(song.getID());
    downloadOrStart(song.getID());
}

} // namespace

SearchItem* SearchItem::create(SongRecordModel* record)
{
    if (!record) return nullptr;
    auto* item = make<SearchItem>();
    // Filling the cell here gives it a record before it can be tapped; the click handlers use
    // mRecord without a null check.
    item->updateItem(record);
    return item;
}

SearchItem::SearchItem()
{
    mIcon = place(*this, listButton(blankIcon, [this] { clickPlayBtn(); }), {.at = {0, 70}, .name = "icon"});
    mIcon->setIsSwallowAllDirection(true);
    mLockMark = place(*mIcon, kvo_CreateSprite("searchDialog/ss_vd.png"),
                      {.at = perVec(*mIcon, 1, 1), .anchor = Anchor::TopRight});
    mLockBadge = place(*mLockMark, make<Sprite>(), {.at = perVec(*mLockMark, 1, 1) - Vec2{20, 25}});
    mNameLabel =
        place(*this, textLabel("", 30),
              {.at = {-70, -35}, .anchor = Anchor::MiddleLeft, .colour = {180, 203, 238}, .maxWidth = textWidth});
    mAuthorLabel =
        place(*this, textLabel("", 25),
              {.at = {-70, -75}, .anchor = Anchor::MiddleLeft, .colour = rowColour::author, .maxWidth = textWidth});
}

void SearchItem::updateItem(SongRecordModel* record)
{
    // A null record leaves the cell as it was, still showing and starting the previous one.
    if (!record) return;
    mRecord = record;
    const GameData& data = gameData();
    const bool deviceMusic = record->getItemType() == itemType::DeviceMusic;
    // The state is worked out only here, so an unlock or a new VIP status reaches the cell with
    // its next update. VIP opens songs but not device music, which has two flags of its own.
    const bool open =
        record->getIsUnLock() || (deviceMusic ? data.getCustomFree() || data.getCustomTick() : data.getIsVip());

    const std::string icon = deviceMusic ? "searchDialog/ss_xg.png" : GameData::getSongIconPath(record->getIconType());
    mIcon->setPicture(icon);
    // A record whose picture can't be loaded gets the blank icon, so a reused cell doesn't end up
    // without a picture.
    if (!mIcon->hasPicture()) mIcon->setPicture(blankIcon);
    // Device music keeps its own action whether open or not, because loadLocalMusic checks the
    // flags again at the tap. For songs, the lock mark and the video action go together.
    mIcon->setTag(deviceMusic ? OpenDeviceMusic : open ? Start : WatchVideo);
    mLockMark->setVisible(!open);
    mLockBadge->setPicture(record->getIsPass() ? "eggReward/ac_music.png" : "searchDialog/ss_vi.png");
    mNameLabel->updateView(
        getFiniteLengthString(deviceMusic ? getLocalString("play_mysongs") : record->getFileName(), longestText));
    mAuthorLabel->updateView(
        getFiniteLengthString(deviceMusic ? getLocalString("import_songs") : record->getAuthor(), longestText));
}

void SearchItem::clickPlayBtn()
{
    playSound(sfx::button);
    if (mIcon->getTag() == OpenDeviceMusic) return loadLocalMusic();
    if (mIcon->getTag() == WatchVideo) return playAfterVideo();
    gameData().setEnterType("normal");
    songItemSelectStart(*mRecord);
}

void SearchItem::playAfterVideo()
{
    gameData().setEnterType("ad");
    const std::string detail = "home;unlock_song;" + std::to_string(mRecord->getID());
    // The callback holds the record and not the cell: the table may give this cell another song
    // while the video runs, and the reward has to go to the song that was tapped. The reward
    // starts the song and counts as one try; it does not unlock the song by itself. Without a
    // reward only the background music resumes.
    watchVideo(*this, "unlock_song", detail, [song = mRecord](VideoOutcome outcome) {
        if (outcome != VideoOutcome::Rewarded) return SongManger::getInstance()->resumeMusicBg();
        gameData().setAllUnlockAD(gameData().getAllUnlockAD() + 1);
        gameData().setSongUnlockTrack(song->getID(), "ad");
        songItemSelectStart(*song);
    });
}

void SearchItem::loadLocalMusic()
{
    if (gameData().getCustomFree()) return notifyBool(notice::createLocalInfoDialog, true);
    if (gameData().getCustomTick()) return FunctionLibrary::getInstance()->getLocalMusics();
    // A reward sets the custom tick before the import opens, so while that flag stays set, later
    // taps take the branch above and need no video.
    watchVideo(*this, "custom_song", "custom_song", [](VideoOutcome outcome) {
        if (outcome != VideoOutcome::Rewarded) return SongManger::getInstance()->resumeMusicBg();
        gameData().setCustomTick(true);
        FunctionLibrary::getInstance()->getLocalMusics();
    });
}

} // namespace kestrune
