/*
 * Carries out the taps on a row: starting, buying or earning a song, marking a favourite and
 * opening the other offers. clickPlayBtn branches on the unlock tag. A free start, a purchase and
 * a rewarded video all end in songItemSelectStart, which stops the music, counts the try, notes
 * where the start came from and hands over to downloadOrStart. A purchase is booked before that
 * call, while a video's reward arrives later through a callback. acceptClick gives the heart and
 * the preview icon one common pause.
 */
#include "game/home/rows/row_dialogs.h"
#include "game/home/rows/row_style.h"
#include "game/home/rows/song_offer.h"
#include "game/home/rows/song_select_item.h"
#include "game/platform/function_library.h"
#include "game/platform/watch_video.h"
#include "game/result/collect_reward_dialog.h"
#include "game/songs/down_load_layer.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/state/saturate.h"
#include "game/ui/prompts.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

constexpr float clickPause = 0.25f; // seconds

/// What differs between paying in coins and in diamonds.
struct Currency {
    const char* method;
    // Pointers to GameData members let buySong and payFor treat both currencies alike. The two
    // tables below fill them by position, so a new member has to go into both at the same place.
    int (GameData::*balance)() const;
    // Takes the change, not the new balance: payFor passes -300 for a price of 300.
    void (GameData::*add)(int, std::string_view);
    int (GameData::*songsBought)() const;
    void (GameData::*setSongsBought)(int);
    const char* changedNotice;
    const char* shortNotice;
};

constexpr Currency coins{"coin",
                         &GameData::getGlodNum,
                         &GameData::setGlodNum,
                         &GameData::getAllUnlockCoin,
                         &GameData::setAllUnlockCoin,
                         notice::goldUp,
                         notice::goldCreate};
constexpr Currency diamonds{"diamond",
                            &GameData::getDiamondNum,
                            &GameData::setDiamondNum,
                            &GameData::getAllUnlockDiamond,
                            &GameData::setAllUnlockDiamond,
                            notice::diamondUp,
                            notice::diamondCreate};

// Expects the balance to cover the price, which buySong has checked.
void payFor(SongRecordModel& song, const Currency& currency)
{
    GameData& data = gameData();
    data.setSongUnlockTrack(song.getID(), currency.method);
    (data.*currency.add)(-song.getUseMoney(), "song_unlock");
    (data.*currency.setSongsBought)(saturatingAdd((data.*currency.songsBought)(), 1));
    notify(currency.changedNotice);
    // Puts the tries used level with the tries allowed, for example 5 of 5, the point at which
    // countTry would unlock the song as well.
    song.setTryCount(song.getTryNumber());
    SongRecordManager::getInstance()->unlockForGood(song.getID());
}

/// Every start is a try, and enough of them unlock the song. A VIP only borrows it.
void countTry(const SongRecordModel& song, bool mayUnlock)
{
    if (gameData().getIsVip()) return;
    SongRecordManager& records = *SongRecordManager::getInstance();
    records.saveTryCount(song.getID(), saturatingAdd(song.getTryCount(), 1));
    // Reads the count again after the save, so this start is included once saveTryCount has
    // updated the record: the fifth start of five unlocks. With a limit of 0 the first start does.
    if (mayUnlock && song.getTryCount() >= song.getTryNumber()) records.unlockForGood(song.getID());
}

} // namespace

bool SongSelectItem::acceptClick()
{
    // The exchange reads the flag and closes it in one step. A tap within the next quarter of a
    // second finds false and is dropped, without making the pause longer.
    if (!std::exchange(mCanClick, false)) return false;
    after(*this, clickPause, [this] { mCanClick = true; });
    return true;
}

void SongSelectItem::clickPlayBtn(int tag)
{
    playSound(sfx::button);
    switch (tag) {
    case unlockType::Free: gameData().setEnterType("normal"); return songItemSelectStart(*getRecord());
    case unlockType::Coins:
    case unlockType::Diamonds: return buySong(tag == unlockType::Coins);
    case unlockType::Video: gameData().setEnterType("ad"); return watchForSong(getRecord());
    case unlockType::LocalMusic: return loadLocalMusic();
    case unlockType::DiamondCard: return watchForDiamond();
    case unlockType::WheelCard: playSound(sfx::button); return openPrizeWheel(WheelOpener::Card);
    case unlockType::VipCard: playSound(sfx::button); return openVipOffer(999);
    case unlockType::ArtistPack: return openArtistPack();
    case unlockType::QuarterPack: return openQuarterPack();
    case unlockType::CurrentEvent: return openEventBoard();
    // A tag without a case gets the click sound and nothing else.
    default: return;
    }
}

void SongSelectItem::clickCollectionBtn()
{
    if (!acceptClick()) return;
    playSound("sfx/favoriteBtn.mp3");
    const bool favourite = !getRecord()->getIsCollection();
    // Shown at once from the new value, without waiting for a refresh of the row.
    mCollectionBtn->setPicture(heartPicture(favourite));
    SongRecordManager::getInstance()->saveCollection(getRecord()->getID(), favourite);
}

void SongSelectItem::buySong(bool withCoins)
{
    GameData& data = gameData();
    const Currency& currency = withCoins ? coins : diamonds;
    SongRecordModel& song = *getRecord();
    data.setEnterType(currency.method);
    // When this refuses, the purchase ends with no money taken. Once it has agreed, both branches
    // below have to reach removeMoneyMc, so do not return between the two.
    if (!data.addMoneyMc()) return;
    // A balance equal to the price is enough: 300 coins buy a song for 300.
    if ((data.*currency.balance)() >= song.getUseMoney()) {
        payFor(song, currency);
        songItemSelectStart(song);
    } else {
        data.setShowTopBarPosType(1);
        notify(currency.shortNotice);
    }
    data.removeMoneyMc();
}

void SongSelectItem::watchThen(const std::string& placement, const std::string& detail, std::function<void()> onReward)
{
    watchVideo(*this, placement, detail, [onReward = std::move(onReward)](VideoOutcome outcome) {
        // The reward runs for this one outcome. After any other the background music resumes,
        // whereas a rewarded song goes on to songItemSelectStart, which stops it.
        if (outcome == VideoOutcome::Rewarded) return onReward();
        SongManger::getInstance()->resumeMusicBg();
    });
}

// The record has to outlive the video, because the callback keeps the pointer. The detail for song
// 12 reads home;unlock_song;12, or starts with gameover in that layer.
void SongSelectItem::watchForSong(SongRecordModel* song)
{
    const std::string detail =
        fmt::format("{};unlock_song;{}", mIsOverLayer ? "gameover" : "home", getRecord()->getID());
    watchThen("unlock_song", detail, [this, song] { // the row may show another song by then
        gameData().setAllUnlockAD(saturatingAdd(gameData().getAllUnlockAD(), 1));
        gameData().setSongUnlockTrack(song->getID(), "ad");
        songItemSelectStart(*song);
    });
}

void SongSelectItem::watchForDiamond()
{
    if (gameData().getPlayAdGetDiamontCount() < 1) {
        addToScene(PromptNetDialog::create(static_cast<int>(Toast::VideosUsedUp)), 999, "promptDialog");
        return;
    }
    watchThen("diamond", "diamond", [] {
        flyInDiamonds(1, {.reason = "ad", .depth = 999});
        // Counted down after the reward, so a video broken off costs none of the remaining views.
        gameData().setPlayAdGetDiamontCount(gameData().getPlayAdGetDiamontCount() - 1);
    });
}

void SongSelectItem::loadLocalMusic()
{
    // Three cases in order: free access opens the dialog, a tick already earned goes straight to
    // the local music, and otherwise a video earns the tick. Later taps skip the video while the
    // tick is set.
    if (gameData().getCustomFree()) return notifyBool(notice::createLocalInfoDialog, true);
    if (gameData().getCustomTick()) return FunctionLibrary::getInstance()->getLocalMusics();
    watchThen("custom_song", "custom_song", [this] {
        gameData().setCustomTick(true);
        FunctionLibrary::getInstance()->getLocalMusics();
        showLocalMusicButtons();
    });
}

void SongSelectItem::songItemSelectStart(SongRecordModel& song)
{
    GameData& data = gameData();
    SongManger::getInstance()->stopMusicBg();
    if (mSearchPlay) data.setSearchPlay(true);
    if (data.getRecomSongId() == song.getID()) data.setDailyRecom(1);
    // Comes before the notice below, so that a row refreshed by it already sees an unlock made
    // here. Starts from a FreeSong row are counted but do not unlock.
    countTry(song, getItemType() != SONG_ITEM_TYPE::FreeSong);
    data.setCurSongMethod(mIsOverLayer ? "game_end_recommend" : "main_song_list");
    mIsOverLayer ? data.setReplayEnter(true) : data.setHomeEnter(true);
    // The second argument is false here, unlike in lacksPreview, so this is not the preview check.
    if (data.IsNeedDownLoad(song.getID(), false)) {
        data.setIsInGameOverLayerDownloadSong(mIsInGameOverLayer);
        // The list stays if the download fails, so the song's row, which need not be this one, shows the unlock.
        notifyInt(notice::recommendedSong, song.getID());
    }
    downloadOrStart(song.getID());
}

} // namespace kestrune
