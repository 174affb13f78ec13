/*
 * Shows the day's song task and pays it out. The constructor copies the saved counts into
 * mProgress and settles the song to give; initView then builds the bar, the boxes and the button
 * from that copy. What the button does is fixed as it is built: it either claims everything due
 * and closes the dialog, or starts the next song.
 */
#include "game/daily/task_dialog.h"

#include "engine/graphics/texture.h"
#include "game/daily/give_song_dialog.h"
#include "game/daily/reward_pieces.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/result/collect_reward_dialog.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/progress_bar.h"

namespace kestrune {
namespace {

// An index from 0, so the third milestone. taskCoins has two entries and must not be read with it.
constexpr int songMilestone = 2;

} // namespace

SongRecordModel* lockedTaskSong()
{
    const SongRecordManager& records = *SongRecordManager::getInstance();
    SongRecordModel* song = records.getRecord(gameData().getTaskSongId());
    if (song && !song->getIsUnLock()) return song;
    // The saved song has no record or is already unlocked. When no new one can be drawn, the saved
    // id stays as it was.
    song = records.getRoundRecord();
    if (song) gameData().setTaskSongId(song->getID());
    return song;
}

void TaskDialog::preparePictures(Object& owner)
{
    std::vector<std::string> pictures = {
        "zhUi/bg_d.png",      "dialog/zsgm_bt_3.png", "task/jindu_liang.png",
        "task/jindu_hui.png", "task/dot.png",         "task/kuai_liang.png",
        "task/kuai_hui.png",  "task/di_kuan_j.png",   "task/coin_b_1.png",
        "task/ok.png",        "task/play.png",        GameData::getBtnStr("showSkin", "/button_video.png")};
    // The song to give, as saved: the dialog draws another only where none is saved or it was unlocked since.
    if (const SongRecordModel* song = SongRecordManager::getInstance()->getRecord(gameData().getTaskSongId()))
        pictures.push_back(GameData::getSongIconPath(song->getIconType()));
    textures::prepare(pictures, owner);
}

TaskDialog::TaskDialog()
{
    GameData& data = gameData();
    data.setDailyPopSign(true, PopTask);
    // A level of 0 counts as not set. The first count seen is then kept, so with 3 songs finished
    // the milestones lie at 3, 4 and 8 songs, and the first is reached at once.
    if (data.getTaskLevel() == 0) data.setTaskLevel(data.getCurDayPlaySongNum());
    mProgress = {data.getTaskLevel(), data.getTaskRewardLevel(), data.getCurDayPlaySongNum()};
    // lockedTaskSong may save a new id, so it runs before the id is read below. With no song left
    // to give it yields null, yet mSong can still be the old, unlocked song, whose icon the dialog
    // then shows.
    mHasSongToGive = lockedTaskSong() != nullptr;
    mSong = SongRecordManager::getInstance()->getRecord(data.getTaskSongId());
}

void TaskDialog::initView()
{
    showBannerWhileOpen("TaskDialog");
    // addRewardBox reads mSong unchecked, so the dialog must not be built without it.
    if (!mSong) return runAction(act::removeSelf());
    FirebaseAnalyticsService::getInstance()->trackEvent("Daily_Song_Enter");

    const auto close = [this] { removeFromParent(); };
    Node& mask = *addModalMask(*this);
    Node& panel = *place(*this, kvo_CreateSprite("zhUi/bg_d.png"), {.at = centre(mask) + Vec2{0, 30}, .name = "bg1"});
    popIn(panel);
    onTapOutside(mask, panel, close);
    place(panel, keyLabel("daliytasktitle", 48),
          {.at = perVec(panel, 0.5f, 0.91f),
           .depth = 10,
           .colour = rewardTitleColour,
           .maxWidth = 0.7f * panel.getWidth()});
    place(panel, keyLabel("daliytask", 32, {panel.getWidth() - 80, 0}),
          {.at = perVec(panel, 0.5f, 0.8f) - Vec2{0, 25}, .anchor = Anchor::TopCentre, .colour = rewardTextColour});
    place(panel, closeButton("dialog/zsgm_bt_3.png", close, 1.25f), {.at = perVec(panel, 0.92f, 0.91f), .depth = 10});
    addProgress(panel);
    for (int milestone = 0; milestone < TaskProgress::milestoneCount; ++milestone)
        addRewardBox(panel, milestone);
    addMainButton(panel);
}

void TaskDialog::addProgress(Node& panel)
{
    auto* bar = place(panel, kvoUIProgressBar::create("task/jindu_liang.png", "task/jindu_hui.png"),
                      {.at = perVec(panel, 0.5f, 0.35f), .depth = 20, .name = "progressBar"});
    bar->setPercentage(mProgress.percent());
    // Share 0 is the bar's left end, 0.5 its middle and 1 its right end; on a bar 400 wide, 0.25
    // lies 100 left of the middle.
    const auto along = [bar](float share) { return bar->getPosition() + Vec2{(share - 0.5f) * bar->getWidth(), 0}; };
    place(panel, kvo_CreateSprite("task/dot.png"), {.at = along(mProgress.percent() / 100), .depth = 25});
    for (int milestone = 0; milestone < TaskProgress::milestoneCount; ++milestone) {
        const bool lit = milestone == 0 || mProgress.isReached(milestone);
        Node& mark = *place(panel, kvo_CreateSprite(lit ? "task/kuai_liang.png" : "task/kuai_hui.png"),
                            {.at = along(0.5f * static_cast<float>(milestone)), .depth = 30});
        place(mark, textLabel(std::to_string(mProgress.songsFor(milestone)), 29),
              {.at = centre(mark), .colour = lit ? Colour{24, 57, 115} : colours::white});
    }
}

void TaskDialog::addRewardBox(Node& panel, int milestone)
{
    Node& box = *place(panel, kvo_CreateSprite("task/di_kuan_j.png"),
                       {.at = centre(panel) + Vec2{230 * (milestone - 1), 30}, .depth = 30});
    const bool isSong = milestone == songMilestone;
    if (isSong)
        place(box, kvo_CreateSprite(GameData::getSongIconPath(mSong->getIconType())),
              {.at = centre(box), .depth = -1, .scale = 0.75f});
    else
        place(box, kvo_CreateSprite("task/coin_b_1.png"), {.at = centre(box)});
    Label* caption = isSong ? static_cast<Label*>(keyLabel("daliytask_song", 26))
                            : textLabel("x" + std::to_string(taskCoins[milestone]), 26);
    place(box, caption,
          {.at = perVec(box, 0.5f, 0), .anchor = Anchor::TopCentre, .colour = {173, 208, 234}, .maxWidth = 150});
    // Claimed wins over the song's play picture; a coin box not yet claimed gets neither.
    if (const bool claimed = mProgress.isClaimed(milestone); claimed || isSong)
        place(box, kvo_CreateSprite(claimed ? "task/ok.png" : "task/play.png"), {.at = centre(box)});
}

void TaskDialog::addMainButton(Node& panel)
{
    // Read once, so the caption and the tap agree for as long as the dialog stands.
    const bool claims = mProgress.highestClaimable() >= 0;
    const auto onTap = [this, claims] { claims ? onGetCallback() : onNextPlay(); };
    Node& button = *place(panel, kvo_CreateMySprite(GameData::getBtnStr("showSkin", "/button_video.png"), onTap),
                          {.at = centre(panel) + Vec2{0, -220}, .depth = 10, .name = "mEvaluationBtn"});
    addCaption(button, claims ? "daliytask_get" : "Play_Songs", 45, {226, 251, 255}, "mEvaluationBtnLabel");
}

// Pays all due milestones in one go. With level 3, 4 songs played and no earlier claim, the first
// two are due: the event reports 2 and 150 coins fly in. The milestone at 8 songs stays open.
void TaskDialog::onGetCallback()
{
    FirebaseAnalyticsService::getInstance()->trackSingleEvent("Daily_Song_Reward_Collect", "reward",
                                                              std::to_string(mProgress.highestClaimable() + 1));
    if (const int coins = mProgress.claimableCoins(); coins > 0) flyInCoins(coins, {.reason = "task_reward"});
    if (mProgress.isClaimable(songMilestone)) {
        if (mHasSongToGive) GiveSongDialog::open();
        // Sent even when there was no song left to give.
        notifyBool(notice::hideTaskButton, true);
    }
    // Saves the count this dialog was built with, not the present one, so a milestone reached
    // since then can still be claimed. It precedes the notice, so that a listener reading the
    // level finds the new one.
    gameData().setTaskRewardLevel(mProgress.songsPlayed);
    notify(notice::updateTaskDot);
    removeFromParent();
}

void TaskDialog::onNextPlay()
{
    const SongRecordModel* song = SongRecordManager::getInstance()->getNextPlaySong();
    // With no next song the tap does nothing, and no event is sent.
    if (!song) return;
    FirebaseAnalyticsService::getInstance()->trackSingleEvent("Daily_Song_Play", "song_id",
                                                              std::to_string(song->getID()));
    unlockAndStart(*this, song);
}

} // namespace kestrune
