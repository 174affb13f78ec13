/*
 * Runs the notes chest from its opening to its prize. initView copies the current chest and
 * branches on whether it is full: one that is not shows a progress panel, a full one a swinging
 * armature under a tap area as large as the window. A tap leads through onGetCallback to
 * grantPrize and then finish, timed by one action sequence on the armature. The armature file, the
 * threshold and the prize all come from the copy in mChest, so they belong to the same chest
 * throughout.
 */
#include "game/result/egg_reward.h"

#include "engine/core/random.h"
#include "engine/graphics/armature.h"
#include "engine/graphics/texture.h"
#include "game/daily/give_song_dialog.h"
#include "game/daily/task_dialog.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/result/collect_reward_dialog.h"
#include "game/result/notes_chest_plate.h"
#include "game/songs/down_load_layer.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/state/saturate.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

// Indexed by the chest's kind, so the order must match the enumerators and the kind must lie
// between 0 and 2.
constexpr const char* armatureNames[] = {"fhj_baoxiang_dakai_tong", "fhj_baoxiang_dakai_ying", "fhj_baoxiang_dakai"};
constexpr Vec2 aboveCentre{0, 100};

Action sound(const char* file)
{
    return act::call([file] { playSound(file); });
}

} // namespace

void EggReward::preparePictures(Object& owner)
{
    // Being static, this has no mChest and asks for the current chest itself. The kind picks both
    // the armature sheet and the matching note picture.
    const int kind = static_cast<int>(currentNotesChest().kind);
    // The chest's sheet is the largest, and the armature's files name it after the armature.
    textures::prepare({fmt::format("eggReward/plist/{}0.png", armatureNames[kind]), "eggReward/bg.png",
                       fmt::format("eggReward/music_s_{}.png", kind), "eggReward/guanbi.png", "eggReward/fh_jd_di.png",
                       "eggReward/fh_yf.png", "eggReward/fh_jdt1.png", "eggReward/fh_jdt2.png"},
                      owner);
}

void EggReward::initView()
{
    FirebaseAnalyticsService::getInstance()->trackEvent("Notes_Chest_Enter");
    gameData().setDailyPopSign(true, PopNotesChest);
    mChest = currentNotesChest();
    Node& mask = *addModalMask(*this);
    if (mChest.isFull())
        showUnlocked();
    else
        showLocked(mask);
    showBannerWhileOpen("EggReward");
}

void EggReward::onExit()
{
    // The file removed here is found through mChest, which must therefore keep its kind until the
    // dialog has gone.
    gameData().setNoteNumberCache(0);
    // Opened once a day at most: a sheet of each kind kept after it would be 6 MB.
    armatures::removeFile(chestFile());
    Dialog::onExit();
}

std::string EggReward::chestFile() const
{
    return fmt::format("eggReward/plist/{}.ExportJson", armatureNames[static_cast<int>(mChest.kind)]);
}

Armature* EggReward::chestArmature() const
{
    const std::string name = armatureNames[static_cast<int>(mChest.kind)];
    auto* armature = make<Armature>(chestFile(), name);
    // The chest rests in this animation until onGetCallback plays the opening one.
    armature->play("Closed");
    return armature;
}

void EggReward::showLocked(Node& mask)
{
    // The panel is built at scale 0 and stays invisible until appear pops it in.
    Node& panel = *place(*this, kvo_CreateSprite("eggReward/bg.png"),
                         {.at = windowCentre() + aboveCentre, .name = "bg1", .scale = 0});
    onTapOutside(mask, panel, [this] { removeFromParent(); });
    place(panel, keyLabel("reward", 48),
          {.at = perVec(panel, 0.5f, 0.93f),
           .depth = 10,
           .name = "title",
           .colour = {239, 241, 252},
           .maxWidth = 0.85f * panel.getWidth()});
    place(panel, chestArmature(), {.at = centre(panel) + Vec2{0, 90}, .depth = 11});
    place(panel, kvo_CreateSprite("eggReward/music_s_" + std::to_string(static_cast<int>(mChest.kind)) + ".png"),
          {.at = perVec(panel, 0.5f, 0.4f) + Vec2{0, 10}, .depth = 100});
    // The progress bar is created here, when the lambda is made, and not when appear runs. Calling
    // appear only fills the bar and pops the panel in, so the layout is complete before either
    // path below shows it.
    const auto appear = [this, &panel, bar = addProgress(panel)] {
        showChestProgress(*bar, mChest);
        popIn(panel);
    };
    // Away from the result screen the panel has a play button and appears at once; it has no close
    // button, and a tap outside closes it.
    if (!mOverSign) {
        addPlayButton(panel);
        return appear();
    }

    MySprite* close = closeButton(
        "eggReward/guanbi.png", [this] { removeFromParent(); }, 1.1f);
    close->setClickEffect(EClickEffect::None);
    place(panel, close, {.at = {centre(panel).x, -100}, .depth = 10});
    // The mask's opacity is captured now, before the last line of this method sets it to 0. Were
    // the two swapped, the timer would restore 0 and the mask would stay invisible.
    after(panel, 0.1f, [&mask, opacity = mask.getOpacity(), appear] {
        mask.setOpacity(opacity);
        playSound("sfx/eggPop.mp3");
        appear();
    });
    mask.setOpacity(0);
}

kvoUIProgressBar* EggReward::addProgress(Node& panel)
{
    // The frame sits 60 higher when the play button, at height 70, shares the panel with it.
    Node& frame = *place(panel, kvo_CreateSprite("eggReward/fh_jd_di.png"),
                         {.at = {centre(panel).x, mOverSign ? 150 : 210}, .name = "maskFrame"});
    // Both number labels meet at this point, one anchored by its right edge and one by its left.
    // With 12 notes out of 30 they read as 12/30, and either can grow without overlapping the
    // other.
    const Vec2 middle = perVec(frame, 0.5f, 0.4f);
    place(frame, textLabel(std::to_string(mChest.shownNotes()), 31),
          {.at = middle, .anchor = Anchor::MiddleRight, .depth = 30, .name = "musicNum1"});
    place(frame, textLabel("/" + std::to_string(mChest.shownGoal()), 31),
          {.at = middle, .anchor = Anchor::MiddleLeft, .depth = 30, .name = "musicNum2", .colour = {218, 235, 255}});
    place(frame, keyLabel("esaterday_info", 26),
          {.at = perVec(frame, 0.1f, 0.7f) + Vec2{3, 10},
           .anchor = Anchor::MiddleLeft,
           .depth = 30,
           .name = "text",
           .colour = {156, 134, 174},
           .maxWidth = 0.7f * frame.getWidth()});
    place(frame, kvo_CreateSprite("eggReward/fh_yf.png"),
          {.at = perVec(frame, 0.1f, 0.4f) + Vec2{20, 0}, .name = "musicIcon"});
    place(frame, nextChestIcon(mChest), {.at = {frame.getWidth() - 60, middle.y}});
    return place(frame, kvoUIProgressBar::create("eggReward/fh_jdt1.png", "eggReward/fh_jdt2.png"),
                 {.at = middle, .depth = 20, .name = "progressBar"});
}

void EggReward::addPlayButton(Node& panel)
{
    MySprite* button =
        place(panel, kvo_CreateMySprite(GameData::getBtnStr("showSkin", "/button_video.png"), [this] { onNextPlay(); }),
              {.at = {centre(panel).x, 70}, .depth = 10, .name = "mEvaluationBtn", .scale = 0.8f});
    addCaption(*button, "Play_Songs", 45, {226, 251, 255}, "mEvaluationBtnLabel");
}

void EggReward::showUnlocked()
{
    constexpr float swingSeconds = 0.15f;
    Node& holder = *place(*this, make<Node>(), {.at = windowCentre() + aboveCentre});
    popIn(holder);
    mArmature = place(holder, chestArmature(), {.depth = 11});
    // One round lasts 1.5 + 4 * 0.15 + 1 = 3.1 s. The last rotation returns to 0, so the next
    // round starts upright.
    mArmature->runAction(act::loop({act::delay(1.5f), sound("sfx/eggShake.mp3"), act::rotateTo(swingSeconds, 10),
                                    act::rotateTo(swingSeconds, -10), act::rotateTo(swingSeconds, 10),
                                    act::rotateTo(swingSeconds, 0), act::delay(1)}));
    mTapArea = place(*this, MySprite::createEmpty(windowSize(), [this] { onGetCallback(); }),
                     {.at = windowCentre(), .depth = 300});
}

void EggReward::onGetCallback()
{
    // The live note count is checked again at the tap. If it is below the threshold, nothing
    // changes and the chest keeps swinging.
    if (gameData().getNoteNumber() < mChest.threshold()) return;
    mTapArea->setVisible(false);
    // The tap may come in mid-swing, so the loop is stopped and the angle reset by hand. This has
    // to happen before the opening sequence is started on the same armature, or it would be
    // stopped as well.
    mArmature->stopAllActions();
    mArmature->setRotation(0);
    playSound("sfx/eggHammer.mp3");
    mArmature->play("Animation1");
    // The breaking sound plays at 0.8 s, the prize is granted at 1.4 s and the dialog finishes at
    // 1.9 s. The notes are not spent before the 1.4 s step.
    mArmature->runAction(
        act::sequence({act::delay(0.8f), sound("sfx/eggBreak.mp3"), act::delay(0.6f),
                       act::call([this] { grantPrize(); }), act::delay(0.5f), act::call([this] { finish(); })}));
}

void EggReward::grantPrize()
{
    GameData& data = gameData();
    // Looked up before anything is granted, so the answer reflects the state before this prize.
    const bool hasFreeSong = lockedTaskSong() != nullptr;
    const ChestPrize prize = chestPrize(mChest.kind, randomInt(0, highestChestRoll(mChest.kind)));
    // Notes beyond the threshold carry over to the next chest: with a threshold of 100, 130 notes
    // leave 30. The maximum keeps the result from going negative, so 90 notes would leave 0.
    data.setNoteNumber(std::max(data.getNoteNumber(), mChest.threshold()) - mChest.threshold());
    data.setNoteHistory(mChest.threshold());

    // Over the chest, which may itself cover every other pop-up.
    const FlyIn fromChest{.reason = "daily_shuffle_giftbox", .depth = std::max(1000, getDepth() + 1)};
    if (prize.coins > 0) flyInCoins(prize.coins, fromChest);
    if (prize.diamonds > 0) flyInDiamonds(prize.diamonds, fromChest);
    // A rolled song opens its dialog only if a locked task song was found; otherwise this part of
    // the prize gives nothing. Coins and diamonds do not depend on it.
    if (prize.song && hasFreeSong) GiveSongDialog::open();
    data.setNoteIndex(saturatingAdd(data.getNoteIndex(), 1));
}

void EggReward::finish()
{
    // The callback runs from a local copy, which stays valid even if the property is replaced
    // during the call.
    if (const auto callback = mFinishCallback) callback();
    notifyBool(notice::updateLevelView, true);
    removeFromParent();
}

void EggReward::onNextPlay()
{
    songItemSelectStart(SongRecordManager::getInstance()->getNextPlaySong());
}

void EggReward::songItemSelectStart(const SongRecordModel* song)
{
    // With no next song the button does nothing, and the music keeps playing.
    if (!song) return;
    SongManger::getInstance()->stopMusicBg();
    SongRecordManager::getInstance()->unlockForGood(song->getID());
    FirebaseAnalyticsService::getInstance()->trackSingleEvent("Notes_Chest_Play", "song_id",
                                                              std::to_string(song->getID()));
    downloadOrStart(song->getID());
}

} // namespace kestrune
