#include "game/shop/reward_coins.h"
#include "game/shop/vip_purchase_dialog.h"
#include "game/shop/xmas_purchase_dialog.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

// The offers that the game's switches keep closed, at the depths their openers would give them.
const ScreenList screens{
    {"RewardCoins", [](Driver&) { addToScene(make<RewardCoins>(), 999, "rewardCoins"); }},
    {"VipPurchaseDialog", [](Driver&) { addToScene(VipPurchaseDialog::create(), 3000); }},
    {"XmasPurchaseDialog", [](Driver&) { addToScene(XmasPurchaseDialog::create(), 3000); }},
    {"XmasRewardPop", [](Driver&) { addToScene(XmasRewardPop::create(), 999); }},
};

} // namespace
} // namespace kestrune
