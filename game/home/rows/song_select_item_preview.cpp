/*
 * Runs the song preview on a row's icon: a tap plays or stops it, or first fetches the missing
 * file while a mask over the icon runs down. GameData holds the current song and the one last
 * asked for, so a row finds its own part by comparing ids, and the record keeps its download state
 * between refreshes. addIcon creates the nodes that the other methods work on; showPreview then
 * redraws them from that shared state.
 */
#include "engine/graphics/progress_timer.h"
#include "game/home/rows/atcion_dialog.h"
#include "game/home/rows/row_style.h"
#include "game/home/rows/song_select_item.h"
#include "game/songs/http_down_loading_helper.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_model.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/prompts.h"

namespace kestrune {
namespace {

constexpr Size iconSize{147, 147};

bool isCurrent(const SongRecordModel& song)
{
    return gameData().getCurrPlaySongIdx() == song.getID();
}

bool lacksPreview(const SongRecordModel& song)
{
    return gameData().IsNeedDownLoad(song.getID(), true);
}

/// Brings the record's preview state into line with the files.
void examinePreview(SongRecordModel& song)
{
    const int state = song.getIsUnDownLoad();
    // A displaced request counts too: its transfer may have gone on after another song took its
    // place, so the file can be there by now.
    const bool askedFor = state == previewState::Waiting || state == previewState::Displaced;
    if (askedFor && !lacksPreview(song)) song.setIsUnDownLoad(previewState::Ready);
    if (state == previewState::Unknown) song.setIsUnDownLoad(previewState::Missing);
}

} // namespace

void SongSelectItem::addIcon()
{
    constexpr char playSign[] = "homeScene/sy_bt_6.png";
    const Vec2 left = perVec(*mBgSprite, 0, 0.5f);
    mIcon = place(*mBgSprite, make<Sprite>(), {.at = left, .anchor = Anchor::MiddleLeft, .name = "mIcon"});
    // The button's own picture has opacity 0. The sign that is seen is the child below, which can
    // be hidden while the button goes on taking taps.
    mIconBtn = place(*mBgSprite, rowButton(playSign, [this] { clickIconPlaySongBtn(); }),
                     {.at = iconSize.centre(), .depth = 1, .name = "mIconBtn", .opacity = 0});
    mPauseSign = place(*mIconBtn, kvo_CreateSprite(playSign), {.at = centre(*mIconBtn), .name = "musicPuse"});
    mDownProgress = place(*mBgSprite, make<ProgressTimer>("songIcon/0.png"),
                          {.at = left, .anchor = Anchor::MiddleLeft, .depth = 10, .name = "mDownProgress"});
    mDownProgress->setReversed(true);
}

void SongSelectItem::showIcon()
{
    mIcon->setPicture(GameData::getSongIconPath(getRecord()->getIconType()));
    mIcon->setContentSize(iconSize);
}

void SongSelectItem::showPreview()
{
    SongRecordModel& song = *getRecord();
    // Has to come before examinePreview and the mask, because it can set the state to Waiting,
    // which both of them read.
    if (isCurrent(song) && lacksPreview(song)) updateDownLayer();
    examinePreview(song);
    mDownProgress->setPercentage(100);
    showDownloadMask(song.getIsUnDownLoad() == previewState::Waiting);
    updatePlaySongAtc();
}

void SongSelectItem::updatePlaySongAtc()
{
    if (!mIconBtn) return;
    SongRecordModel& song = *getRecord();
    // A current song whose file is still missing does not count as playing; the music starts on a
    // refresh that finds the file.
    const bool playing = isCurrent(song) && !lacksPreview(song);
    // Stored before showDownloadMask runs, which reads it back to decide on the sign.
    song.setIsPlaying(playing);
    if (playing) {
        gameData().setPlayBgSong();
        showDownloadMask(false);
    }
    showEqualiser(playing);
    // Comes last, since showDownloadMask does not look at the Waiting state when it sets the same
    // sign.
    mPauseSign->setVisible(!playing && song.getIsUnDownLoad() != previewState::Waiting);
}

void SongSelectItem::showEqualiser(bool playing)
{
    // Created hidden, so that on the first play the test below sees a change and startPlay is
    // called. A repeated call with the same value returns there and does not start it again.
    if (playing && !mEqualiser)
        mEqualiser = place(*mIconBtn, AtcionDialog::create(iconSize, static_cast<int>(getRecord()->getBPM())),
                           {.at = centre(*mIconBtn), .name = "musicAtc", .hidden = true});
    if (!mEqualiser || mEqualiser->isVisible() == playing) return;
    mEqualiser->setVisible(playing);
    playing ? mEqualiser->startPlay() : mEqualiser->stopPlay();
}

void SongSelectItem::showDownloadMask(bool shown)
{
    mDownProgress->setOpacity(shown ? 255 : 0);
    mPauseSign->setVisible(!shown && !getRecord()->getIsPlaying());
}

void SongSelectItem::clickIconPlaySongBtn()
{
    if (!mIconBtn || !acceptClick()) return;
    GameData& data = gameData();
    SongRecordModel& song = *getRecord();
    // A missing file ends the tap here, with a fetch or a toast, and the current song is not
    // changed.
    if (lacksPreview(song)) return data.getIsNetworkConnected() ? updateDownLayer() : postToast(Toast::NoNetwork);

    const bool stop = song.getIsPlaying();
    if (stop) {
        SongManger::getInstance()->stopMusicBg();
        data.setIsCurPlaySongOk(false);
    }
    data.setCurrPlaySongIdx(stop ? GameData::noSong : song.getID());
    data.setIsCurPlaySong(false);
    notify(notice::previewChanged); // this row hears it too, and starts the music
}

void SongSelectItem::updateDownLayer()
{
    GameData& data = gameData();
    SongRecordModel& song = *getRecord();
    // Set before the notice below goes out, because removeDownLayer compares its song with this id
    // to tell whether its download is still wanted.
    data.setIsCuDownSongId(song.getID());
    data.setIsInGameOverLayerDownloadSong(mIsInGameOverLayer);
    data.setIsStarShiTing(true);
    notify(notice::removeDownload);
    showDownloadMask(true);

    // The record's state cannot tell: a transfer that ends while a song is being downloaded reports to nobody.
    HttpDownLoadingHelper& downloads = *HttpDownLoadingHelper::getInstance();
    const std::string file = previewFileName(song.getID());
    // The mask is already up at this point. A transfer under way keeps the percentage it has
    // reached instead of jumping back to 100.
    if (downloads.isFetching(file)) return;
    song.setIsUnDownLoad(previewState::Waiting);
    mDownProgress->setPercentage(100);
    downloads.DownloadMusicToSandBox(file, true);
}

// Reports for other files are dropped by name, and a negative progress means failure. The mask
// shows what is left, so a progress of 30 sets it to 70.
void SongSelectItem::updateDownLayerPost(const CCDownLoadRef& download)
{
    if (!mIconBtn || download.fileName != previewFileName(getRecord()->getID())) return;
    if (download.progress < 0) {
        notify(notice::removeDownload);
        return showDownloadMask(false);
    }
    mDownProgress->setPercentage(100 - download.progress);
    if (download.progress < CCDownLoadRef::done) return;
    showDownloadMask(false);
    showIcon();
}

void SongSelectItem::removeDownLayer()
{
    if (!mIconBtn) return;
    SongRecordModel& song = *getRecord();
    const bool wanted = isCurrent(song) || gameData().getIsCuDownSongId() == song.getID();
    // Displaced keeps showPreview from putting the mask up again, while examinePreview can still
    // turn the record Ready once the file exists.
    if (!wanted && song.getIsUnDownLoad() == previewState::Waiting) song.setIsUnDownLoad(previewState::Displaced);
    if (!wanted || song.getIsUnDownLoad() == previewState::Ready) showDownloadMask(false);
}

} // namespace kestrune
