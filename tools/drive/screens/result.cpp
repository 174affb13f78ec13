/*
 * Registers the pages that follow a song, with made-up results where a page needs them, so that
 * none has to be played first. The openers work on the running scene and the shared game data, and
 * what openResult writes there stays after the dialog closes.
 */
#include "game/result/egg_reward.h"
#include "game/result/game_add_life.h"
#include "game/result/game_over_dialog.h"
#include "game/result/game_relive_dialog_new.h"
#include "game/result/over_reward_node.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

// The current song, the result and the note count are all set before create, so the dialog finds
// them from its first moment.
void openResult(Driver&)
{
    GameData& data = gameData();
    SongRecordManager* records = SongRecordManager::getInstance();
    records->setCurPlaySong(records->getRecord(data.getGuideSongId()));
    data.setGameOverData(3, 294, true, false, 0, 0);
    data.setNoteNumberCache(94);
    addToScene(GameOverDialog::create(), 999); // behind the pop-ups that it opens
}

const ScreenList screens{
    {"CollectRewardDialog", [](Driver&) { flyInCoins(0, {.credit = false}); }},
    {"EggReward", [](Driver&) { showOnTop(make<EggReward>()); }},
    {"GameAddLife", [](Driver&) { showOnTop(make<GameAddLife>()); }},
    {"GameOverDialog", openResult},
    {"GameReliveDialogNew", [](Driver&) { showOnTop(GameReliveDialogNew::create()); }},
    {"OverRewardNode",
     [](Driver&) { addToScene(OverRewardNode::create(OverRewardKind::Wheel), 999)->setPosition(windowCentre()); }},
};

} // namespace
} // namespace kestrune
