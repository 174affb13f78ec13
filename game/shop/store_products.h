#pragma once

#include "game/result/collect_reward_dialog.h"

#include <span>

namespace kestrune {

/// A pack of coins or diamonds that the store sells again and again.
struct CurrencyPack {
    const char* productId;
    LOTTERY_REWARD_TYPE kind;
    int amount;
    const char* fallbackPrice;
    const char* picture;
};

/// The shop's cards, from the left.
inline constexpr CurrencyPack diamondPacks[] = {
    {"diamonds_099", LOTTERY_REWARD_TYPE::Diamond, 30, "$0.99", "shopdialog/diamond1.png"},
    {"diamonds_399", LOTTERY_REWARD_TYPE::Diamond, 150, "$3.99", "shopdialog/diamond2.png"},
    {"diamonds_999", LOTTERY_REWARD_TYPE::Diamond, 400, "$9.99", "shopdialog/diamond3.png"},
};
inline constexpr CurrencyPack coinPacks[] = {
    {"coins_099", LOTTERY_REWARD_TYPE::Gold, 3000, "$0.99", "shopdialog/coin1.png"},
    {"coins_399", LOTTERY_REWARD_TYPE::Gold, 15000, "$3.99", "shopdialog/coin2.png"},
    {"coins_999", LOTTERY_REWARD_TYPE::Gold, 40000, "$9.99", "shopdialog/coin3.png"},
};

/// The pack and its card's place in its row, or null for any other product.
const CurrencyPack* findCurrencyPack(std::string_view productId);
int cardIndex(const CurrencyPack& pack);
/// "buy_diamond_1", "buy_coin_0": the name of the pack's card on the shop page.
std::string cardName(const CurrencyPack& pack);

inline constexpr char quarterPackFallbackPrice[] = "$3.99";
inline constexpr char songPackFallbackPrice[] = "$2.99";
inline constexpr char dizade2010PackFallbackPrice[] = "$2.99";
inline constexpr char passCardFallbackPrice[] = "$7.99";

/// The store's localised price, or the fallback when the store has none.
std::string priceText(std::string_view productId, std::string_view fallback);

/// Diamonds turned into coins at a fixed rate. The coin dialog and the shop offer the same three.
struct Exchange {
    int diamonds;
    int coins;
};
inline constexpr Exchange exchanges[] = {{1, 100}, {10, 1100}, {100, 12999}};

/// Takes the diamonds and credits the coins in the same frame, so that they are saved together, and posts
/// "diamond_up". False, with nothing changed, when the diamonds are not there; exactly enough is enough.
bool exchangeDiamonds(const Exchange& exchange);

/// Gives what a completed purchase paid for: a pack's songs, the battle pass's premium track, the pass card, or the
/// coins or diamonds of a currency pack, credited at once. False for a product that grants nothing here. Granting a
/// lasting product again does no harm.
bool grantPurchase(std::string_view productId);

} // namespace kestrune
