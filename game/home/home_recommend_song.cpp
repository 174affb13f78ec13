/*
 * Runs the pop-up that offers a locked song in return for watching a video. The song is picked
 * once, in the constructor, and initView builds the card around it or closes the pop-up if there
 * is none. A tap on the button leads through unlockByVideo to songItemSelectStart, which is
 * reached only when the video was rewarded.
 */
#include "game/home/home_recommend_song.h"

#include "game/platform/firebase_analytics_service.h"
#include "game/platform/watch_video.h"
#include "game/songs/down_load_layer.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/multi_language_manager.h"

namespace kestrune {
namespace {

void trackSong(std::string_view event, const SongRecordModel& song)
{
    FirebaseAnalyticsService::getInstance()->trackSingleEvent(event, "song_id", std::to_string(song.getID()));
}

} // namespace

HomeRecommendSong::HomeRecommendSong() : mRecord(SongRecordManager::getInstance()->getRoundRecord()) {}

void HomeRecommendSong::initView()
{
    if (!mRecord) {
        // Removal is put off to an action, so that the pop-up is not taken from its parent while
        // initView is still running.
        runAction(act::call([this] { removeFromParent(); }));
        return;
    }
    trackSong("New_Song_Recommend_Enter", *mRecord);
    showBannerWhileOpen("HomeRecommendSong");
    addCard();
    const bool chinese = MultiLanguageManager::getInstance()->getCurLanguageType() == language::Chinese;
    addRibbonHeading(chinese ? "recomendSong/word_c.png" : "recomendSong/word_y.png", "new_song_heading");
    addSong(*mRecord);
    addVideoButton();
}

void HomeRecommendSong::addVideoButton()
{
    MySprite& button = addMainButton([this] { unlockByVideo(); });
    button.setName("mPlayADBtn");
    Node& label = *addCaption(button, "Play_adsongs", 45, {122, 238, 255}, "mPlayADBtnTxt");
    Node& camera = *place(button, kvo_CreateSprite("recomendSong/v.png"));
    alignCenterPosX(button, camera, label, 10);
}

void HomeRecommendSong::unlockByVideo()
{
    // Reported on the tap, before the video is offered, so the event counts attempts and not
    // finished unlocks.
    trackSong("New_Song_Recommend_Unlock", *mRecord);
    playSound(sfx::button);
    if (gameData().getPlayAdGetCoinCount() < 1) return;
    const std::string detail = "home;unlock_song;" + std::to_string(mRecord->getID());
    watchVideo(*this, "unlock_song", detail, [this](VideoOutcome outcome) {
        if (outcome != VideoOutcome::Rewarded) return; // the song stays locked and the offer stays open
        gameData().setAllUnlockAD(gameData().getAllUnlockAD() + 1);
        gameData().setSongUnlockTrack(mRecord->getID(), "event");
        songItemSelectStart(*mRecord);
    });
}

void HomeRecommendSong::songItemSelectStart(const SongRecordModel& song)
{
    const int id = song.getID();
    SongManger::getInstance()->stopMusicBg();
    // Unlocking comes before the download, so the player keeps the song even if fetching it fails.
    // The failure callback copies the id because it may run after this method has returned.
    SongRecordManager::getInstance()->unlockForGood(id);
    downloadOrStart(id, {.onDownloadFailed = [id] { notifyInt(notice::recommendedSong, id); }});
}

} // namespace kestrune
