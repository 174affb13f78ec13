/*
 * Builds the daily challenge window from the saved song list and keeps it current while it is
 * open. initView lays out the panel, then addSongSlots counts the played songs, and that count
 * drives the progress bar, the analytics event and the choice between the reward dialog and the
 * finished layout. Tapping play on an open song sets the challenge flags and hands over to
 * downloadOrStart. Two notices change the window later: a new day rebuilds it, and a taken reward
 * adds the double-notes countdown through addCompleteUi, which needs the mPanel and mClockBox that
 * initView sets.
 */
#include "game/daily/daily_challenge_dialog.h"

#include "engine/graphics/texture.h"
#include "game/daily/reward_pieces.h"
#include "game/events/activity_reward_dialog.h"
#include "game/events/event_pictures.h"
#include "game/events/springtime_manager.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/songs/down_load_layer.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/calendar.h"
#include "game/state/daily_challenge.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/progress_bar.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

constexpr char noteIcon[] = "eggReward/ac_music.png";
constexpr char doubleIcon[] = "rank/dailychallenge/rewardsp.png";
constexpr char tipName[] = "mTipBg";

/// A clock icon and a countdown that refreshes itself, both offset from the middle of a box.
void addCountdown(Node& box, float iconX, float labelX, float size, int (*secondsLeft)())
{
    place(box, kvo_CreateSprite("rank/timesp3.png"), {.at = centre(box) + Vec2{iconX, 0}, .scale = 0.45f});
    auto* label = place(box, textLabel(getTimeStr(secondsLeft()), size),
                        {.at = centre(box) + Vec2{labelX, 0}, .name = "timeLable"});
    // The callback copies the label pointer and the function pointer, since the parameters are
    // gone by the time it runs. As secondsLeft is a plain function pointer, a lambda passed for it
    // may capture nothing, like the one in addCompleteUi.
    label->schedule("timeLable", 1, [=](float) { label->updateView(getTimeStr(secondsLeft())); });
}

// Both flags are set before downloadOrStart, so that they are already in place when the song
// begins.
void songItemSelectStart(int songId)
{
    playSound(sfx::button);
    SongManger::getInstance()->stopMusicBg();
    gameData().setIsDailyChallengePlay(true);
    gameData().setNoteDouble(true);
    downloadOrStart(songId, {.overlayName = "downLoad"});
    FirebaseAnalyticsService::getInstance()->trackSingleEvent("Daily_Challenge_Play", "song_id",
                                                              std::to_string(songId));
}

void showOpenSong(Node& icon, int songId, int slot)
{
    constexpr float bonusWidth = 140;
    Label* bonus = keyLabel("x2_bonus", 25);
    // The label is measured at its natural width, before place narrows it to 140. A text 160 wide
    // puts the note 80 left of the centre and runs from 50 left to 90 right; one 100 wide puts the
    // note 55 left and runs from 25 left to 75 right.
    const Vec2 note{centre(icon).x - (bonus->getWidth() > bonusWidth ? 80 : 55), -50};
    place(icon, kvo_CreateSprite(noteIcon), {.at = note, .tag = slot});
    place(icon, bonus, {.at = note + Vec2{30, 0}, .anchor = Anchor::MiddleLeft, .maxWidth = bonusWidth});

    Node& play = *place(icon,
                        kvo_CreateMySprite(
                            GameData::getBtnStr("homeScene", "/sy_bt_1.png"), [songId] { songItemSelectStart(songId); },
                            EClickEffect::None),
                        {.at = {centre(icon).x, -120}, .depth = 99});
    addCaption(play, "Play_Songs", 28, {205, 194, 255})->setMaxWidth(100);
    place(play, kvo_CreateSprite(GameData::getBtnStr("rank/dailychallenge", "/lightsp.png")),
          {.at = centre(play) + Vec2{-1, 1}, .depth = -1});
    place(play, kvo_CreateSprite(doubleIcon), {.at = badgeOnEnd(play), .scale = doublingBadgeScale});
}

// The completed stamp stands where showOpenSong puts the play button, and nothing here takes a
// tap.
void showPlayedSong(Node& icon, int notes)
{
    const Vec2 note{centre(icon).x - 20, -50};
    place(icon, kvo_CreateSprite(noteIcon), {.at = note});
    place(icon, textLabel(std::to_string(notes), 31), {.at = note + Vec2{30, 0}, .anchor = Anchor::MiddleLeft});
    place(icon, kvo_CreateSprite("rank/dailychallenge/completesp.png"),
          {.at = {centre(icon).x, -120}, .depth = 99, .scale = 0.9f});
}

void addDoubled(Node& tip, std::string_view picture, float x, float scale)
{
    // The x2 label starts 60 right of the picture's centre whatever the scale, so a caller that
    // enlarges the picture must check that the two still clear each other.
    const Vec2 at = centre(tip) + Vec2{x, -75};
    place(tip, kvo_CreateSprite(picture), {.at = at, .scale = scale});
    place(tip, textLabel("x2", 55), {.at = at + Vec2{60, -4}, .anchor = Anchor::MiddleLeft});
}

} // namespace

DailyChallengeDialog::DailyChallengeDialog()
{
    // A notice can arrive before the view stands, so the handlers check first: resetInitView asks
    // isRunning and isBuilt, and addCompleteUi asks for mPanel.
    mSubscriptions.on(notice::dayChanged, [this] { resetInitView(); });
    mSubscriptions.on(notice::dailyChallengeRewardTaken, [this] {
        addCompleteUi();
        notify(notice::updateTaskDot);
    });
}

// Lists pictures with fixed paths. Those whose path is worked out at run time, such as the song
// icons and the getBtnStr buttons, are not among them.
void DailyChallengeDialog::preparePictures(Object& owner)
{
    textures::prepare({"rank/dailychallenge/bg.png", "rank/dailychallenge/mask9.png", "rank/dailychallenge/timebg.png",
                       "rank/dailychallenge/t_bg.png", "rank/dailychallenge/sp_bg.png", "rank/dailychallenge/tipbg.png",
                       "rank/dailychallenge/timebg1.png", "rank/dailychallenge/completesp.png", doubleIcon, noteIcon,
                       "rank/timesp3.png", "rank/close.png", "eggReward/ac_jdt1.png", "eggReward/ac_jdt2.png"},
                      owner);
}

// Runs on opening and again from resetInitView, so the enter event is sent once per build of the
// view, not once per visit.
void DailyChallengeDialog::initView()
{
    GameData& data = gameData();
    FirebaseAnalyticsService::getInstance()->trackEvent("Daily_Challenge_Enter");
    data.setBannerAdsVisible(true, "DailyChallengeDialog");
    Node* mask = place(*this, make<NineSlice>("rank/dailychallenge/mask9.png", Rect{{2, 2}, {2, 2}}),
                       {.at = windowCentre(), .depth = -1, .name = "mBgLayer", .size = windowSize()});
    // The tip is looked up by name, so no member is left pointing at it once it is gone.
    mask->setTouchListener({.ended = [this](const Touch&) { removeChildByName(tipName); }});

    Node& panel = *(mPanel = place(*this, kvo_CreateSprite("rank/dailychallenge/bg.png"),
                                   {.at = windowCentre() + Vec2{0, 30}, .name = "bg1"}));
    popIn(panel);
    addTitle();
    const Vec2 top = perVec(panel, 0.5f, 1);
    mClockBox = place(panel, kvo_CreateScale9Sprite("rank/dailychallenge/timebg.png", {250, 40}),
                      {.at = top - Vec2{0, 40}, .anchor = Anchor::TopCentre, .name = "timeLableBg"});
    addCountdown(*mClockBox, -65, 30, 31, secondsUntilMidnight);
    place(panel, keyLabel("daily_challenge_des", 32, {panel.getWidth() - 80, 0}),
          {.at = top - Vec2{0, 200}, .anchor = Anchor::TopCentre, .name = "psLabel", .colour = rewardTextColour});

    const int completed = addSongSlots();
    addProgress(completed);
    // The event goes out when the count passes the stored one. With 1 stored and 2 played it
    // stores and sends 2, and reopening the window then sends nothing until a third song is
    // played.
    if (completed > data.getCurCompleteNum()) {
        data.setCurCompleteNum(completed);
        FirebaseAnalyticsService::getInstance()->trackSingleEvent("Daily_Challenge_Progress", "progress",
                                                                  std::to_string(completed));
    }
    if (completed < challengeSongCount) return;
    // If the reward was taken or its time is still running, the finished layout is shown at once.
    // Otherwise the reward dialog opens, and the layout follows when dailyChallengeRewardTaken
    // arrives.
    if (data.getIsGetDailyChallengeRewardTime() || data.getDailyChallengeRewardTime() > 0) return addCompleteUi();
    place(*this, make<ActivityRewardDialog>(), {.depth = 1000})->initView(rewardSource::dailyChallenge, 0);
}

void DailyChallengeDialog::onExit()
{
    gameData().setBannerAdsVisible(false, "");
}

void DailyChallengeDialog::resetInitView()
{
    if (!isRunning()) return;
    if (!isBuilt()) { // the day turned while the view was being built: build it again once it stands
        scheduleOnce("resetInitView", 0, [this] { resetInitView(); });
        return;
    }
    // These are the names initView gives its two top-level nodes. Another node added to the dialog
    // there must be removed here too, or a rebuild would double it.
    removeChildByName("mBgLayer");
    removeChildByName("bg1");
    initView();
}

void DailyChallengeDialog::addTitle()
{
    Node& band = *place(*mPanel, kvo_CreateSprite("rank/dailychallenge/t_bg.png"),
                        {.at = perVec(*mPanel, 0.5f, 1) + Vec2{0, 100}, .depth = 10, .name = "titleBg"});
    place(band, keyLabel("daily_challenge", 52), {.at = centre(band), .colour = rewardTitleColour, .maxWidth = 400});
    place(band,
          closeButton(
              "rank/close.png", [this] { removeFromParent(); }, 1.25f),
          {.at = centre(band) + Vec2{300, 0}});
}

int DailyChallengeDialog::addSongSlots()
{
    const std::vector<ChallengeSong> songs = parseChallenge(gameData().getDailyChallengeSongStr());
    int completed = 0;
    // The bound is the smaller of the fixed count and the parsed list, so a short or empty song
    // string gives fewer slots and no read past the end. The slots stand at -220, 0 and 220 from
    // the panel's centre.
    for (int i = 0; i < std::min<int>(challengeSongCount, std::ssize(songs)); ++i) {
        constexpr Size size{200, 356};
        Node* slot = place(*mPanel, make<NineSlice>("rank/dailychallenge/sp_bg.png"),
                           {.at = centre(*mPanel) + Vec2{220 * (i - 1), -120}, .size = size});
        const SongRecordModel* record = SongRecordManager::getInstance()->getRecord(songs[i].id);
        // The record is dereferenced next, so a song without one ends the loop: its slot stays
        // blank, and the songs after it are neither drawn nor counted.
        if (!record) break;
        Node& icon = *place(*slot, kvo_CreateSprite(GameData::getSongIconPath(record->getIconType())),
                            {.at = size.at(0.5f, 1) - Vec2{0, 40}, .anchor = Anchor::TopCentre});
        // Negative notes mark a song not yet played. Zero counts as played, so a round that earned
        // nothing still completes its slot.
        if (songs[i].notes < 0) {
            showOpenSong(icon, songs[i].id, i);
        } else {
            showPlayedSong(icon, songs[i].notes);
            ++completed;
        }
    }
    return completed;
}

void DailyChallengeDialog::addProgress(int completed)
{
    const Vec2 at = perVec(*mPanel, 0.5f, 1) - Vec2{0, 120};
    auto* bar = place(*mPanel, kvoUIProgressBar::create("eggReward/ac_jdt1.png", "eggReward/ac_jdt2.png"),
                      {.at = at, .name = "mCurSongTimeBar"});
    // The float factor keeps the fraction: with three songs, 2 played gives about 66.7.
    bar->setPercentage(100.f * static_cast<float>(completed) / challengeSongCount);
    place(*bar, textLabel(fmt::format("{} / {}", completed, challengeSongCount), 24), {.depth = 2})
        ->setOutline(colours::black, 1);

    const auto showTip = [this](MySprite* button) {
        playSound(sfx::button);
        // The tip is a child of the dialog, not of the button, so the button's origin is turned
        // into world coordinates first. Half the width then moves the point to the button's
        // middle.
        addTipBg(button->toWorld({}) + Vec2{button->getWidth() / 2, 0});
    };
    decorateChallengePrize(*place(*mPanel, kvo_CreateMySprite(challengePrizePicture, showTip, EClickEffect::None),
                                  {.at = at + Vec2{235, 0}, .scale = 0.75f}));
}

void DailyChallengeDialog::addTipBg(Vec2 at)
{
    // Works as a toggle: a second tap on the prize removes the tip instead of stacking another.
    if (getChildByName(tipName)) return removeChildByName(tipName);
    // The anchor pins the tip's top edge at nine tenths of its width, so it hangs below the prize
    // and reaches mostly to the left, as the prize stands near the panel's right side.
    Node& tip = *place(*this, kvo_CreateSprite("rank/dailychallenge/tipbg.png"),
                       {.at = at, .anchor = {0.9f, 1}, .depth = 100, .name = tipName, .scale = 0.85f});
    place(tip, keyLabel("daily_challenge_reward_des", 35, {tip.getWidth() - 80, 0}),
          {.at = centre(tip) + Vec2{0, 30}, .colour = rewardTextColour})
        ->setOutline({21, 28, 57}, 1);
    const std::string goodsPicture =
        SpringtimeManager::getInstance()->checkOpenCollectGoods() ? eventGoodsPicture() : std::string();
    // Without an event picture the note stands alone at -45; with one, the pair stands at -170 and
    // 100.
    addDoubled(tip, noteIcon, goodsPicture.empty() ? -45 : -170, 2);
    if (!goodsPicture.empty()) addDoubled(tip, goodsPicture, 100, 1);
}

void DailyChallengeDialog::addCompleteUi()
{
    if (!mPanel) return;
    Node& box = *place(*mPanel, kvo_CreateSprite("rank/dailychallenge/timebg1.png"),
                       {.at = perVec(*mPanel, 0.5f, 1) - Vec2{0, 190},
                        .anchor = Anchor::TopCentre,
                        .depth = 10,
                        .name = "timeLableBgNew"});
    place(box, kvo_CreateSprite(doubleIcon), {.at = centre(box) + Vec2{-88, 4}, .scale = 0.55f});
    addCountdown(box, -43, 40, 30, [] { return gameData().getDailyChallengeRewardHaveTime(); });
    // The new box starts 190 below the panel's top and the description 200 below it, so the
    // description has to make way.
    mPanel->removeChildByName("psLabel");
    // Anchored by its right edge, 10 left of the clock box, the caption grows away from the
    // countdown when a translation is longer.
    place(*mClockBox, keyLabel("play_again_in", 27),
          {.at = {-10, centre(*mClockBox).y}, .anchor = Anchor::MiddleRight, .maxWidth = 160});
}

} // namespace kestrune
