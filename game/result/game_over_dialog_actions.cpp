/*
 * Provides the ways on from the result screen: the list of suggested songs and the buttons for
 * home, next, replay and favourite. sortSongList fills mSuggestions from the constructor, and both
 * the table and the next button draw on it later. Taps arrive in clickBtnEvent, which picks the
 * handler by the button's name. A next song starts directly or after a rewarded video, and both
 * routes end in songItemSelectStart.
 */
#include "game/app/home_scene.h"
#include "game/home/rows/song_select_item.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/platform/function_library.h"
#include "game/platform/watch_video.h"
#include "game/result/game_over_dialog.h"
#include "game/songs/down_load_layer.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/saturate.h"
#include "game/ui/table.h"

#include "game/events/pass_card_manager.h"
namespace kestrune {
namespace {

constexpr float tableBottom = 240;
constexpr float aboveTable = 766; ///< the stars, the score and the bonus
constexpr Size rowSize{678, 147};
constexpr float rowPitch = 152;

} // namespace

void GameOverDialog::sortSongList()
{
    GameData& data = gameData();
    mSuggestions = suggestSongs(SongRecordManager::getInstance()->getRecords(),
                                {.current = mSong,
                                 .topSongIds = SongManger::getInstance()->topSongIds(),
                                 .onlyPublic = data.getIsFirstGameOver(),
                                 .passCardOpen = PassCardManager::getPassCardTime() > 0,
                                 .vip = data.getIsVip()});
    // Cleared only after the suggestions have been made, since onlyPublic reads the flag above.
    // Later result screens then get the unrestricted choice, unless the flag is set again.
    data.setIsFirstGameOver(false);
}

void GameOverDialog::createSongList()
{
    const Size window = windowSize();
    const float loweredBy = FunctionLibrary::getInstance()->isDeviceIPhoneX() ? 60 : 0;
    // In a window 1280 high this leaves 1280 - 766 - 240 = 274, or 214 with the notch, so fewer
    // than two rows of 152 are visible at once.
    const Size view{window.width, window.height - aboveTable - tableBottom - loweredBy};
    // The table starts one window width to the left of its place. With a width of 640 its centre
    // moves from -320 to 320.
    kvoUITableView* table = place(*mBackground, kvoUITableView::create(view, {window.width, rowPitch}),
                                  {.at = {-window.width / 2, tableBottom}, .anchor = Anchor::BottomCentre, .depth = 1});
    table->runAction(act::moveBy(0.45f, {window.width, 0}));
    table->setCellProcessCallback([this, table] { _cellProcess(*table); });
    // The count and the cell callback must both be set before reloadData, which builds the rows
    // from them.
    table->cellCount = static_cast<int>(mSuggestions.songs.size());
    table->reloadData();
}

void GameOverDialog::_cellProcess(kvoUITableView& table)
{
    const int index = table.getCurrentIndex();
    // A cell that the table offers for reuse is refilled; otherwise a new one is added. The index
    // is valid as long as mSuggestions keeps its size after createSongList.
    addOrUpdateItem(table.getCurrentCell() ? *table.getCurrentCell() : *table.addCell(), index,
                    *mSuggestions.songs[index]);
}

void GameOverDialog::addOrUpdateItem(Node& cell, int index, SongRecordModel& song)
{
    // A reused cell still holds the row of another song, found by the name it was given when
    // placed. Whatever depends on the song or the index therefore has to be set on both paths.
    auto* row = cell.getChildByName<SongSelectItem>(kvoUITableView::content);
    if (row) {
        row->updateRecord(&song);
    } else {
        row = SongSelectItem::create(&song, rowSize, SONG_ITEM_TYPE::Song, true);
        row->setIsInGameOverLayer(true);
        place(cell, row,
              {.at = {windowCentre().x, 0}, .anchor = Anchor::BottomCentre, .name = kvoUITableView::content, .tag = 1});
    }
    if (!song.getIsUnLock() && !gameData().getIsVip()) row->updatePlayMoneyBtn(!song.getSongTagStr().empty());
    // The first row alone has the effect. The removal matters for reused rows, as one that stood
    // at index 0 would otherwise carry its effect to another place.
    if (index == 0)
        row->runEffect();
    else
        row->removeEffect();
}

void GameOverDialog::clickBtnEvent(MySprite& button)
{
    // A button that is not fully opaque, such as one still fading in, ignores taps.
    if (button.getOpacity() != 255) return;
    const std::string& name = button.getName();
    // These taps end without a sound. toggleFavourite relies on this check, because it uses mSong
    // without testing it.
    if ((name == nextButton && mSuggestions.songs.empty()) || (name == favouriteButton && !mSong)) return;
    if (name == homeButton) goHome();
    if (name == nextButton) playNext();
    if (name == replayButton) replay();
    if (name == favouriteButton) toggleFavourite(button);
    playSound(sfx::button);
}

void GameOverDialog::trackLeaving(std::string_view event) const
{
    if (mSong)
        FirebaseAnalyticsService::getInstance()->trackSingleEvent(event, "song_id", std::to_string(mSong->getID()));
}

void GameOverDialog::goHome()
{
    trackLeaving("Game_End_Back");
    gameData().setLocalMusicState(false);
    // The scene is replaced two scheduled calls after the tap, not inside the tap handler. Each
    // step has its own key and no delay of its own.
    scheduleOnce("delyUiAtcCallBack", 0, [this] { delyUiAtcCallBack(); });
}

void GameOverDialog::delyUiAtcCallBack()
{
    scheduleOnce("delyHomeCallBack", 0, [this] { delyHomeCallBack(); });
}

void GameOverDialog::delyHomeCallBack()
{
    GameData& data = gameData();
    data.setIsCurPlaySongOk(false);
    data.setBannerAdsVisible(false, "");
    // Tells the home screen which song to move to, so it is set before the scene is made.
    data.setNeedMoveToSongId(data.getCurrPlaySongIdx());
    director().replaceScene(make<HomeScene>());
}

void GameOverDialog::playNext()
{
    const SongRecordModel* next = mSuggestions.next;
    if (!next) return;
    if (mSong) gameData().setCurSongMethod("game_end_next");
    trackLeaving("Game_End_Next");
    gameData().setNextPlayLog(true);
    // An unlocked song, or any song for a VIP player, starts without a video.
    if (next->getIsUnLock() || gameData().getIsVip()) return songItemSelectStart(*next);

    // For song 42 the label is "gameover;unlock_song;42". The callback keeps a plain pointer to
    // the record, so the record has to outlast the video.
    watchVideo(*this, "unlock_song", "gameover;unlock_song;" + std::to_string(next->getID()),
               [this, next](VideoOutcome outcome) {
                   // With any other outcome the player stays on the result screen and nothing is
                   // unlocked.
                   if (outcome != VideoOutcome::Rewarded) return;
                   gameData().setAllUnlockAD(saturatingAdd(gameData().getAllUnlockAD(), 1));
                   gameData().setSongUnlockTrack(next->getID(), "ad");
                   songItemSelectStart(*next);
               });
}

void GameOverDialog::songItemSelectStart(const SongRecordModel& song)
{
    if (!mSong) return;
    SongManger::getInstance()->stopMusicBg();
    // Unlocking comes before the download or start, and for the video route this is where the
    // reward takes effect.
    SongRecordManager::getInstance()->unlockForGood(song.getID());
    downloadOrStart(song.getID());
}

void GameOverDialog::replay()
{
    if (mSong) gameData().setCurSongMethod("game_end_replay");
    trackLeaving("Game_End_Replay");
    // The restart callback gets the screen while it is still in place; the removal follows at the
    // end.
    if (const Callback restart = mGameNewStartCallback) restart(this);
    if (SongRecordModel* record = SongRecordManager::getInstance()->getRecord(gameData().getCurrPlaySongIdx()))
        record->setIsPlaying(false);
    removeFromParent();
}

void GameOverDialog::toggleFavourite(MySprite& button)
{
    gameData().setHomeListViewCollectionOffsetY(GameData::noListOffset);
    SongRecordManager::getInstance()->saveCollection(mSong->getID(), !mSong->getIsCollection());
    // favouritePicture is asked again after the collection has been saved, so that the button
    // shows the new state.
    button.setPicture(favouritePicture());
}

} // namespace kestrune
