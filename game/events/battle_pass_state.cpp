/*
 * Ties the pass's rules to the saved game data: it reads the player's standing and claim flags,
 * lets the rules decide, and writes claims and song choices back. `currentRows` starts from the
 * table, lays the saved flags over it and, when asked, has the songs resolved through
 * `catalogueSongs`, with `keep` saving each new choice. `claim` judges by what is saved at that
 * moment, records the claim and only then calls `grant`.
 */
#include "game/events/battle_pass_state.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/daily/give_skin_dialog.h"
#include "game/daily/give_song_dialog.h"
#include "game/result/collect_reward_dialog.h"
#include "game/songs/skins.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/ui/layout.h"

namespace kestrune::battle_pass {
namespace {

constexpr char rewardReason[] = "battlepass";
constexpr int popUpDepth = 999;

// Taken afresh for each resolving, because the candidates are listed once, here, and would still
// hold a song unlocked later. `pick` needs a count of 1 or more: 3 candidates give the bounds 0
// and 2.
SongSource catalogueSongs()
{
    SongRecordManager& records = *SongRecordManager::getInstance();
    SongSource source{
        .stored =
            [](int level, bool premium) {
                return premium ? gameData().getPassSongPremium(level) : gameData().getPassSongFree(level);
            },
        .isLocked =
            [&records](int songId) {
                // An id without a record counts as not locked, just as an unlocked song does.
                const SongRecordModel* song = records.getRecord(songId);
                return song && !song->getIsUnLock();
            },
        .candidates = {},
        .pick = [](int count) { return randomInt(0, count - 1); },
    };
    for (const SongRecordModel* song : records.getRecords())
        if (!song->getIsUnLock() && song->getIsPublic() && song->getItemType() == itemType::Song)
            source.candidates.push_back(song->getID());
    return source;
}

/// Saves a choice, and marks its song as one that the pass gives.
void keep(const SongPick& pick)
{
    GameData& data = gameData();
    // Saved even when it is `noSongLeft`: the 5 tells a level that was settled without a song from
    // one with no choice, which reads 0.
    pick.premium ? data.setPassSongPremium(pick.level, pick.songId) : data.setPassSongFree(pick.level, pick.songId);
    if (pick.songId == noSongLeft) return;
    if (SongRecordModel* song = SongRecordManager::getInstance()->getRecord(pick.songId)) song->setIsPass(true);
}

void flyInAmount(LOTTERY_REWARD_TYPE kind, int amount, Vec2 from)
{
    // A chest whose `extra` is 0 thus sends coins alone.
    if (amount > 0) flyIn(kind, amount, {.from = from, .reason = rewardReason});
}

} // namespace

Standing currentStanding()
{
    const GameData& data = gameData();
    return {.notes = data.getPassNote(), .premium = data.getPurchasePass(), .chestsClaimed = data.getPassChestLevel()};
}

std::vector<PassInfo> currentRows(Songs songs)
{
    std::vector<PassInfo> rows = tableRows();
    for (PassInfo& row : rows)
        row = withSavedFlags(row);
    if (songs == Songs::AsInTable) return rows;
    for (const SongPick& pick : resolveSongs(rows, catalogueSongs()))
        keep(pick);
    return rows;
}

PassInfo withSavedFlags(PassInfo row)
{
    // The chest row, level 21, has no flags to read; its claims are a count in `Standing`.
    if (row.level > lastLevel) return row;
    row.freeUnclaimed = gameData().getPassRewardFree(row.level);
    row.premiumUnclaimed = gameData().getPassRewardPremium(row.level);
    return row;
}

bool claim(const PassInfo& row, bool premiumTrack)
{
    GameData& data = gameData();
    // The caller's row may be older than the last claim, so its flags are read again before the
    // rules see them.
    if (!isClaimable(withSavedFlags(row), premiumTrack, currentStanding())) return false;
    // Recorded before `grant` runs, so whatever that sets off finds the reward already claimed.
    // Chests count up instead of setting a flag: after 2 opened, this one makes 3.
    if (row.level == chestRow)
        data.setPassChestLevel(data.getPassChestLevel() + 1);
    else if (premiumTrack)
        data.setPassRewardPremium(row.level, false);
    else
        data.setPassRewardFree(row.level, false);
    grant(premiumTrack ? row.premium : row.free, windowCentre());
    return true;
}

void grant(const Reward& reward, Vec2 from)
{
    switch (reward.type) {
    case Coins: return flyInAmount(LOTTERY_REWARD_TYPE::Gold, reward.value, from);
    case Diamonds: return flyInAmount(LOTTERY_REWARD_TYPE::Diamond, reward.value, from);
    case Chest:
        flyInAmount(LOTTERY_REWARD_TYPE::Gold, reward.value, from);
        return flyInAmount(LOTTERY_REWARD_TYPE::Diamond, reward.extra, from);
    case Skin: {
        // The table holds short skin numbers: 3 becomes skin 6003.
        const int skinId = reward.value + skinIdBase;
        SkinRecordManager::getInstance()->unlockForGood(skinId);
        return GiveSkinDialog::open(skinId, popUpDepth);
    }
    case HeadFrame: return gameData().setPassIcon(reward.value, true);
    case Song:
    case AnySong:
        // Rows read with `Songs::AsInTable` can still hold 0 here, which names no song to show.
        if (reward.value <= 0) return logLine("battle pass: a song reward without its song");
        return GiveSongDialog::open(reward.value, popUpDepth);
    default: return;
    }
}

} // namespace kestrune::battle_pass
