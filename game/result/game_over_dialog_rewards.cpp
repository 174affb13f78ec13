/*
 * Hands out what a finished song earned and decides which dialog opens over the result.
 * startRewards needs the background in place: it shows the notes chest button at once and leaves
 * the coins and the random reward to timers. openChestOrPopUp puts a full chest first, and
 * otherwise checkPop opens at most one dialog.
 */
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "game/daily/note_race_dialog.h"
#include "game/daily/task_dialog.h"
#include "game/result/egg_reward.h"
#include "game/result/game_over_dialog.h"
#include "game/result/icon_burst.h"
#include "game/result/notes_chest_plate.h"
#include "game/result/over_reward_node.h"
#include "game/state/game_data.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr float coinGrantSeconds = 0.5f;
constexpr int giftCoins = 400;
constexpr int boxDiamonds = 5;
constexpr int dialogDepth = 999;
constexpr int popUpDepth = 99999;

/// Here a level past the cycle counts as its last chest.
NotesChest chestOnResult()
{
    NotesChest chest = currentNotesChest();
    // At note index 12 currentNotesChest reports a small chest needing 400 notes; the cap at 8
    // makes it the big one, needing 600. nextKind is left as it was.
    chest.kind = chestKindAt(std::min(gameData().getNoteIndex(), chestCycle - 1));
    return chest;
}

// Until the day's sign is set a race is due whatever the time. After that it needs the race time
// to be running and more than 300 seconds since getNoteRaceTime.
bool isNoteRaceDue(const GameData& data)
{
    constexpr int quietSeconds = 300;
    if (!data.getNoteRaceShow()) return false;
    return !data.getDailyPopSign(PopNoteRace) ||
           (data.checkNoteRaceTimeInside() && nowSeconds() - data.getNoteRaceTime() > quietSeconds);
}

bool isTaskDue(const GameData& data)
{
    constexpr int songsNeeded = 4;
    const int rewardLevel = data.getTaskRewardLevel();
    // The sum is taken in 64 bits so that a huge task level cannot overflow. At task level 3,
    // reward level 7 still leaves a reward and 8 does not.
    const bool rewardLeft = rewardLevel == 0 || rewardLevel < std::int64_t{data.getTaskLevel()} + 5;
    return rewardLeft && data.getCurDayPlaySongNum() >= songsNeeded && !data.getIsVip() &&
           !data.getDailyPopSign(PopTask);
}

EggReward* resultChest()
{
    auto* chest = make<EggReward>();
    chest->setOverSign(true);
    return chest;
}

} // namespace

void GameOverDialog::startRewards()
{
    after(*this, coinGrantSeconds, [this] { grantCoins(); });
    after(*mBackground, starSeconds(), [this] { createReword(); });
    createEggBtn();
}

void GameOverDialog::grantCoins()
{
    // Taking the debt and zeroing it in one step means a second call pays nothing.
    if (const int coins = std::exchange(mCoinsOwed, 0); coins > 0) flyInCoins(coins, {.reason = "pass_reward"});
}

void GameOverDialog::createReword()
{
    const OverRewardKind kind = overRewardKindFor(randomInt(1, 10));
    OverRewardNode* reward = OverRewardNode::create(kind);
    reward->setRewarCoinCount(kind == OverRewardKind::Gift ? giftCoins : 0);
    reward->setRewarDemoind(kind == OverRewardKind::Box ? boxDiamonds : 0);
    place(*mBackground, reward, {.at = fromTop(0, 550), .depth = 100, .name = "mOverRewardNode", .scale = 0.8f});
}

// Also runs again when a chest opened by openChest finishes, hence the discard of the earlier
// button.
void GameOverDialog::createEggBtn()
{
    discard(mEggButton);
    const NotesChest chest = chestOnResult();
    const NotesChestPlate plate = notesChestPlate(chest, {}, [this] { openChest(dialogDepth); });
    mEggButton = place(*mBackground, plate.button, {.at = fromTop(0, 10), .anchor = Anchor::TopCentre, .depth = 99});
    showChestProgress(*plate.bar, chest);
    if (gameData().getNoteNumberCache() < 1) return;

    // The plate was built with the next chest's picture; when new notes fly in it shows the
    // current chest instead.
    plate.chestIcon->setPicture(chestPicture(chest.kind));
    // The target is a world position, so the plate has to be placed before it is read.
    iconAtcion(*this, {.from = windowCentre() + Vec2{0, 250},
                       .to = plate.noteIcon->toWorld({}) + Vec2{40, 35},
                       .makeIcon = [] { return kvo_CreateSprite("eggReward/ac_yinfu.png"); }});
}

void GameOverDialog::openChest(int depth)
{
    EggReward* chest = resultChest();
    // The chest sits on the scene and may outlast this dialog; whileAlive keeps the callback from
    // reaching a dialog that is gone.
    chest->setFinishCallback(whileAlive(*this, [this] { createEggBtn(); }));
    addToScene(chest, depth);
}

void GameOverDialog::openChestOrPopUp()
{
    if (chestOnResult().isFull())
        openChest(popUpDepth);
    else
        checkPop();
}

void GameOverDialog::checkPop()
{
    GameData& data = gameData();
    if (isNoteRaceDue(data)) {
        // Marked before the dialog opens, so the next check falls under the 300 second rule.
        data.setDailyPopSign(true, PopNoteRace);
        auto* race = make<NoteRaceDialog>();
        race->setShowPlay(false);
        addToScene(race, popUpDepth);
    } else if (!data.getDailyPopSign(PopNotesChest) && data.getCurOpenOver() >= 2) {
        addToScene(resultChest(), popUpDepth);
    } else if (isTaskDue(data)) {
        addToScene(make<TaskDialog>(), popUpDepth);
    }
}

} // namespace kestrune
