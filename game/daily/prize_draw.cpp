#include "game/daily/prize_draw.h"

#include "engine/core/random.h"

namespace kestrune {
namespace {

using enum PrizeKind;

constexpr CCWeightsRef freeWheel[] = {
    {Coins, 100, 30},     {Diamonds, 2, 15},   {Coins, 200, 30},      {Diamonds, 2, 15}, {ManyCoins, 400, 5},
    {ManyDiamonds, 5, 1}, {ManyCoins, 500, 3}, {ManyDiamonds, 10, 1}, {Nothing, 0, 0},
};
constexpr CCWeightsRef videoWheel[] = {
    {Coins, 200, 30},      {Diamonds, 5, 15},    {Coins, 400, 30},      {Diamonds, 5, 15}, {ManyCoins, 800, 5},
    {ManyDiamonds, 10, 1}, {ManyCoins, 1000, 3}, {ManyDiamonds, 20, 1}, {Nothing, 0, 0},
};
constexpr CCWeightsRef signInBonus[] = {{Coins, 200, 50}, {Diamonds, 5, 40}, {Coins, 800, 5}, {ManyDiamonds, 10, 5}};

} // namespace

const PrizeList freeWheelPrizes = freeWheel;
const PrizeList videoWheelPrizes = videoWheel;
const PrizeList signInBonusPrizes = signInBonus;

int prizeAt(PrizeList prizes, int number)
{
    for (int index = 0; index < std::ssize(prizes); ++index)
        if ((number -= prizes[index].weight) <= 0) return index;
    return 0;
}

int randomId(PrizeList prizes)
{
    int total = 0;
    for (const CCWeightsRef& prize : prizes)
        total += prize.weight;
    return prizeAt(prizes, randomInt(1, total));
}

} // namespace kestrune
