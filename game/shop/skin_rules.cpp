#include "game/shop/skin_rules.h"

#include "game/songs/skins.h"

namespace kestrune::skin_rules {
namespace {

SkinUnlock unlockOf(const SceneRecordModel& skin)
{
    return static_cast<SkinUnlock>(skin.getIsUnLockType());
}

/// Event and pass-card skins must be earned, also by VIP players.
bool vipMayUse(const SceneRecordModel& skin, bool vip)
{
    return vip && unlockOf(skin) != SkinUnlock::Event && unlockOf(skin) != SkinUnlock::PassCard;
}

} // namespace

StartMode startMode(const SceneRecordModel& skin, bool vip)
{
    if (vipMayUse(skin, vip) || skin.getTry() > 0) return StartMode::Start;
    if (unlockOf(skin) == SkinUnlock::Video) return StartMode::Video;
    // Every way of unlocking a skin also sets its type to free, so the unlocked flag need not be asked.
    return unlockOf(skin) == SkinUnlock::Free ? StartMode::Start : StartMode::Try;
}

bool isLockedFor(const SceneRecordModel& skin, bool vip)
{
    // Unlike the start mode, a VIP player's event skin counts as usable here.
    const bool vipUses = vip && unlockOf(skin) != SkinUnlock::PassCard;
    return !skin.getIsUnLock() && !vipUses && skin.getTry() < 1;
}

bool isListed(const SceneRecordModel& skin, bool passCardOpen)
{
    return unlockOf(skin) != SkinUnlock::PassCard || skin.getIsUnLock() || passCardOpen;
}

std::string videoSource(int songId)
{
    return "game;game_skin;" + std::to_string(songId);
}

} // namespace kestrune::skin_rules
