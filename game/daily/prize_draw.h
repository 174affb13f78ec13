#pragma once

#include <span>

namespace kestrune {

/// The two kinds of each currency differ only in their picture.
enum class PrizeKind { Coins = 0, ManyCoins = 1, Nothing = 2, Diamonds = 3, ManyDiamonds = 4 };

/// One entry of a prize list.
struct CCWeightsRef {
    PrizeKind type;
    int amount;
    int weight; ///< its relative chance

    bool isDiamonds() const { return type == PrizeKind::Diamonds || type == PrizeKind::ManyDiamonds; }
};

using PrizeList = std::span<const CCWeightsRef>;

/// A wheel's prizes run clockwise from its top-left cell; the ninth is its empty middle.
extern const PrizeList freeWheelPrizes;
extern const PrizeList videoWheelPrizes;
extern const PrizeList signInBonusPrizes;

/// The index of the entry that a number from 1 to the sum of the weights falls on; 0 for a number beyond it.
int prizeAt(PrizeList prizes, int number);
/// Draws an index by weight.
int randomId(PrizeList prizes);

} // namespace kestrune
