/*
 * Ties product ids to what they give. The currency tables are the one source for finding a pack,
 * naming its card and crediting its amount, while lasting products are matched by id and passed to
 * the game's state.
 */
#include "game/shop/store_products.h"

#include "engine/core/notifications.h"
#include "game/events/pass_card_manager.h"
#include "game/platform/iap_platform_delegate.h"
#include "game/state/credit.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/products.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

constexpr char purchaseReason[] = "in_app_purchases";

std::span<const CurrencyPack> rowOf(const CurrencyPack& pack)
{
    if (pack.kind == LOTTERY_REWARD_TYPE::Diamond) return diamondPacks;
    return coinPacks;
}

} // namespace

const CurrencyPack* findCurrencyPack(std::string_view productId)
{
    for (const std::span<const CurrencyPack> row : {std::span(diamondPacks), std::span(coinPacks)})
        for (const CurrencyPack& pack : row)
            if (productId == pack.productId) return &pack;
    return nullptr;
}

int cardIndex(const CurrencyPack& pack)
{
    // The index is the distance from the start of the row, so the pack must be an element of the
    // table itself, not a copy. For "coins_399" it is 1.
    return static_cast<int>(&pack - rowOf(pack).data());
}

std::string cardName(const CurrencyPack& pack)
{
    const char* row = pack.kind == LOTTERY_REWARD_TYPE::Diamond ? "diamond" : "coin";
    return fmt::format("buy_{}_{}", row, cardIndex(pack));
}

std::string priceText(std::string_view productId, std::string_view fallback)
{
    std::string price = IAPPlatformDelegate::getInstance()->getPrice(productId);
    return price.empty() ? std::string(fallback) : price;
}

bool exchangeDiamonds(const Exchange& exchange)
{
    GameData& data = gameData();
    if (data.getDiamondNum() < exchange.diamonds) return false;
    // Both setters take a change, not a new total: the {10, 1100} exchange passes -10 and then
    // +1100. The check above has to come first, as nothing is undone later.
    data.setDiamondNum(-exchange.diamonds, "convert_coin");
    data.setGlodNum(exchange.coins, "diamond_convert");
    notify(notice::diamondUp);
    return true;
}

bool grantPurchase(std::string_view productId)
{
    GameData& data = gameData();
    if (productId == product::quarterPack) {
        data.successQuarterSongPack();
    } else if (productId == product::songPack) {
        data.successSongPack();
    } else if (productId == product::dizade2010Pack) {
        data.successDizade2010SongPack();
    } else if (productId == product::battlePass) {
        data.successPass();
    } else if (productId == product::passCard) {
        // The pass card is opened through its own manager rather than through the game data.
        PassCardManager::getInstance()->setOpenPC(true);
    } else if (const CurrencyPack* pack = findCurrencyPack(productId)) {
        credit(pack->kind == LOTTERY_REWARD_TYPE::Diamond, pack->amount, purchaseReason);
    } else {
        // An id that matches nothing leaves the state untouched, and the caller learns it from the
        // result.
        return false;
    }
    return true;
}

} // namespace kestrune
