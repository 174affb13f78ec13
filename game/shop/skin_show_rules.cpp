/*
 * Works out, from a skin's lock number, the player's VIP state and whether the skin is in use,
 * what the skin panel's two buttons should be. Both rules read the lock through shownUnlock, so a
 * lock waived for VIP changes the main button and the try button together. No state is kept here,
 * so the panel has to ask again after a change.
 */
#include "game/shop/skin_show_rules.h"

#include "game/shop/skin_rules.h"
#include "game/songs/skins.h"
#include "game/state/game_data.h"

namespace kestrune::skin_show_rules {
namespace {

std::string skinButton(const char* suffix)
{
    return GameData::getBtnStr("showSkin", suffix);
}

} // namespace

int shownUnlock(const SceneRecordModel& skin, bool vip)
{
    const auto unlock = static_cast<SkinUnlock>(skin.getIsUnLockType());
    // A waived lock reads as 0, the number of a free skin: for VIP a coin skin, lock 3, gets Use
    // in place of its price, and its try button hides.
    if (vip && unlock != SkinUnlock::Event && unlock != SkinUnlock::PassCard) return 0;
    return skin.getIsUnLockType();
}

SkinActionButton actionButton(const SceneRecordModel& skin, bool vip, bool inUse)
{
    const std::string price = std::to_string(skin.getUseMoney());
    switch (shownUnlock(skin, vip)) {
    case 0:
        if (inUse) return {SkinAction::InUse, skinButton("/button_playing.png"), "", "In_use"};
        return {SkinAction::Use, skinButton("/button_play.png"), "", "Use"};
    case 1: return {SkinAction::UnlockByVideo, skinButton("/button_video.png"), "showSkin/v.png", "Use"};
    // The price is the text itself, so the last field must be false; otherwise "300" would be
    // taken for a string key.
    case 2:
        return {SkinAction::BuyWithDiamonds, skinButton("/button_diamond.png"), "showSkin/diamonds.png", price, false};
    case 3: return {SkinAction::BuyWithCoins, skinButton("/button_diamond.png"), "showSkin/gold.png", price, false};
    case 4: return {SkinAction::Event, skinButton("/button_pass.png"), "", "Activity"};
    case 5: return {SkinAction::Hidden, "", "", ""};
    case 7: return {SkinAction::OpenPassCard, GameData::getBtnStr("passcard", "/btn10.png"), "", "activity"};
    default: return {SkinAction::Use, "", "", "", false};
    }
}

SkinTryButton tryButton(const SceneRecordModel& skin, bool vip, bool inUse)
{
    constexpr int neverTried = 5; // such skins are only ever given
    const int unlock = shownUnlock(skin, vip);
    if (unlock < 2 || unlock == neverTried) return SkinTryButton::Hidden;
    if (inUse) return SkinTryButton::InUse;
    return skin.getTry() != 0 ? SkinTryButton::Use : SkinTryButton::Video;
}

} // namespace kestrune::skin_show_rules
