#include "game/platform/watch_video.h"
#include "game/shop/daily_top_ups.h"
#include "game/shop/reward_diamonds.h"
#include "game/shop/shop_dialog.h"
#include "game/songs/song_manger.h"

namespace kestrune {
void ShopDialog::onExchange(const Exchange& exchange, const Node& card)
{
    playSound(sfx::menuClick);
    if (!exchangeDiamonds(exchange)) {
        addToScene(make<RewardDiamonds>(), 999, "rewardDiamonds");
        return;
    }
    const Node* icon = card.getChildByName("mIcon");
    flyInCoins(
        exchange.coins,
        {.from = icon ? icon->getWorldBox().centre() : windowCentre(), .reason = "diamond_convert", .credit = false});
}

void ShopDialog::onGetCoin()
{
    if (takeFreeCoinClaim()) {
        giveDailyCoins(mCoinButton->getWorldBox().centre(), "salefree");
        showCoinButtonLook();
        return;
    }
    // After the day's free claim every watched video pays.
    watchVideo(*this, "coin", "coin", [this](VideoOutcome outcome) {
        if (outcome == VideoOutcome::Rewarded) giveDailyCoins(mCoinButton->getWorldBox().centre(), "ad");
    });
}

/// The first claim after the first game pays more. The coins are credited before they fly, so that a page closed
/// or a game ended meanwhile keeps them.
void ShopDialog::giveDailyCoins(Vec2 from, std::string_view reason)
{
    GameData& data = gameData();
    const bool first = data.getIsFirstGameGoldReward();
    if (first) data.setIsFirstGameGoldReward(false);
    const int coins = first ? firstClaimCoins : claimCoins;
    data.setGlodNum(coins, recordedReason(reason));
    flyInCoins(coins,
               {.from = from, .reason = std::string(reason), .credit = false, .onLanded = whileAlive(*this, [this] {
                                                                                  mCoinAmount->updateView(claimText());
                                                                              })});
}

} // namespace kestrune
