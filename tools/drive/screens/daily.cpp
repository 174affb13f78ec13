/*
 * Registers openers for the daily dialogs when its global list is constructed, before any command
 * can ask for them. Some openers add the dialog to the scene themselves, while others call the
 * game's own entry points and leave the placing to those. Either way a node must turn up under the
 * entry's name, or openScreen reports that it did not appear.
 */
#include "game/daily/banners_lihe_dialog.h"
#include "game/daily/daily_challenge_dialog.h"
#include "game/daily/daily_reward_dialog.h"
#include "game/daily/daily_sign_dialog.h"
#include "game/daily/give_skin_dialog.h"
#include "game/daily/give_song_dialog.h"
#include "game/daily/note_race_dialog.h"
#include "game/daily/reward_manager.h"
#include "game/daily/task_dialog.h"
#include "game/daily/turntable_dialog.h"
#include "game/events/activity_reward_dialog.h"
#include "game/state/game_data.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

// Sets up the race only when the game data does not show one yet, so a race under way is not
// initialised again.
void openRace(Driver&)
{
    if (!gameData().getNoteRaceShow()) gameData().initNoteRaceInfo();
    showOnTop(make<NoteRaceDialog>());
}

void openReward(Driver&)
{
    auto* dialog = make<ActivityRewardDialog>();
    showOnTop(dialog);
    // The reward is filled in after the dialog has joined the scene; make alone gives it neither
    // source nor amount.
    dialog->initView(rewardSource::passCardCoins, 100);
}

const ScreenList screens{
    {"ActivityRewardDialog", openReward},
    {"BannersLiheDialog", [](Driver&) { addToScene(BannersLiheDialog::create(BannersLiheDialog::starGift), 999); }},
    {"DailyChallengeDialog", [](Driver&) { addToScene(make<DailyChallengeDialog>(), 999); }},
    {"DailyRewardDialog", [](Driver&) { addToScene(make<DailyRewardDialog>(), 999); }},
    {"DailySignDialog", [](Driver&) { DailySignDialog::open(); }},
    {"GiveSkinDialog", [](Driver&) { GiveSkinDialog::open(6002, 999); }},
    {"GiveSongDialog", [](Driver&) { GiveSongDialog::open(1005); }},
    {"GoldDialog", [](Driver&) { RewardManager::getInstance()->getReward(REWARD_TYPE_G::Coins, 100); }},
    {"NoteRaceDialog", openRace},
    {"TaskDialog", [](Driver&) { addToScene(TaskDialog::create(), 999); }},
    {"TurntableDialog", [](Driver&) { TurntableDialog::open(); }},
    {"TurntableVideoDialog", [](Driver&) { TurntableVideoDialog::open(); }},
};

} // namespace
} // namespace kestrune
