/*
 * Runs the shop on the desktop: it answers the game's questions about prices and ownership from
 * one product table and a ledger of purchase times. A purchase goes through sell, which opens a
 * sheet, and then to handOver or the cancel callback; either way the game hears of it through
 * onPurchaseCompleted. The buying flag goes up in sell and comes down only when the game calls
 * setIsBuying with false and no sheet is open.
 */
#include "desktop/host/services.h"
#include "desktop/host/sheet.h"
#include "desktop/host/store_ledger.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/net/network.h"
#include "game/platform/host_classes.h"
#include "game/platform/natives.h"
#include "game/state/products.h"
#include "game/ui/strings.h"

#include <algorithm>

namespace kestrune::desktop {
namespace {

// How long a purchase is owned. Never is for goods that are used up: they are not recorded and
// never count as owned, so they can be bought again. Week runs from the time of purchase.
enum class Lasts { Never, Week, ForEver };

struct Product {
    std::string_view id;
    const char* titleKey;
    const char* picture;
    int cents;
    Lasts lasts;
    int amount = 0; ///< for the title
};

constexpr Product products[] = {
    {"diamonds_099", "host_diamonds", "host/diamonds.png", 99, Lasts::Never, 30},
    {"diamonds_399", "host_diamonds", "host/diamonds.png", 399, Lasts::Never, 150},
    {"diamonds_999", "host_diamonds", "host/diamonds.png", 999, Lasts::Never, 400},
    {"coins_099", "host_coins", "host/coins.png", 99, Lasts::Never, 3000},
    {"coins_399", "host_coins", "host/coins.png", 399, Lasts::Never, 15000},
    {"coins_999", "host_coins", "host/coins.png", 999, Lasts::Never, 40000},
    {product::quarterPack, "host_song_pack", "host/songs.png", 399, Lasts::ForEver},
    {product::songPack, "host_song_pack", "host/songs.png", 299, Lasts::ForEver},
    {product::dizade2010Pack, "host_song_pack", "host/songs.png", 299, Lasts::ForEver},
    {product::xmasPack, "host_gift_pack", "host/songs.png", 199, Lasts::ForEver},
    {product::passCard, "host_pass", "host/pass.png", 799, Lasts::ForEver},
    {product::battlePass, "host_pass", "host/pass.png", 499, Lasts::ForEver},
    {product::vipWeek, "host_vip", "host/pass.png", 799, Lasts::Week},
    {product::removeAds, "host_remove_ads", "host/pass.png", 299, Lasts::ForEver},
};

// Null for an unknown id. The result points into the constant table, so callbacks may keep it for
// as long as they like.
const Product* findProduct(const std::string& id)
{
    const Product* found = std::ranges::find(products, id, &Product::id);
    return found == std::end(products) ? nullptr : found;
}

std::string priceText(const std::string& id)
{
    const Product* product = findProduct(id);
    // Whole numbers avoid rounding: 399 cents split into 3 and 99 for "$3.99". The padding to two
    // digits would turn 5 cents into "05".
    return product ? fmt::format("${}.{:02}", product->cents / 100, product->cents % 100) : "";
}

int priceInMillionths(const std::string& id)
{
    const Product* product = findProduct(id);
    // 99 cents become 990,000 millionths. An unknown product costs 0 here and has an empty price
    // text.
    return product ? product->cents * 10'000 : 0;
}

/// A store that charges nothing.
class Billing : public Service {
public:
    explicit Billing(DesktopHost& host)
    {
        using hostClass::billing;
        // There is nothing to wait for, so the answer arrives while the game is still inside its
        // call to start.
        host.offer(billing, "start", [] { native::billing::onIAPSetupCompleted(true); });
        host.offer(billing, "getPrice", priceText);
        host.offer(billing, "getPriceValue", priceInMillionths);
        host.offer(billing, "isProductPurchased", [this](const std::string& id) { return owns(id); });
        host.offer(billing, "purchaseProduct", [this](const std::string& id, bool) { sell(id); });
        host.offer(billing, "getIsBuying", [this] { return mBuying; });
        // A set-up that ends while the sheet is open must not make room for a second sheet.
        host.offer(billing, "setIsBuying", [this](bool buying) { mBuying = buying || Sheet::isOpen(mSheet); });
        host.ignore<bool>(billing, "setIsHandleIAP");
    }

private:
    bool owns(const std::string& id) const
    {
        constexpr std::int64_t weekSeconds = 7 * 24 * 3600;
        const Product* product = findProduct(id);
        const std::int64_t boughtAt = mLedger.boughtAt(id);
        if (!product || boughtAt <= 0) return false;
        // A week's pass bought at second T is owned up to T + 604,799 and is over at T + 604,800.
        return product->lasts == Lasts::ForEver ||
               (product->lasts == Lasts::Week && nowSeconds() - weekSeconds < boughtAt);
    }

    void sell(const std::string& id)
    {
        mBuying = true;
        const Product* product = findProduct(id);
        // The last argument tells a failure from a change of mind: it is true here and when the
        // ledger cannot be written, but false when the player cancels.
        if (!product || !isNetworkOn()) return native::billing::onPurchaseCompleted(id, false, true);
        // The callbacks run after this method has returned, so they hold a copy of the id or the
        // pointer into the table, not the reference that was passed in.
        mSheet = Sheet::open({.name = "hostPurchase",
                              .picture = product->picture,
                              .title = localText(product->titleKey, product->amount),
                              .text = getLocalString("host_store_text"),
                              .accept = localText("host_buy", priceText(id)),
                              .cancel = getLocalString("host_cancel"),
                              .onAccept = [this, product] { handOver(*product); },
                              .onCancel = [id] { native::billing::onPurchaseCompleted(id, false, false); }});
    }

    void handOver(const Product& product)
    {
        const std::string id(product.id);
        // Goods that are used up skip the ledger and always succeed. Anything lasting counts as
        // sold only once it is recorded, since owns would otherwise deny it right after the sale.
        const bool kept = product.lasts == Lasts::Never || mLedger.record(id, nowSeconds());
        native::billing::onPurchaseCompleted(id, kept, !kept);
    }

    StoreLedger mLedger;
    Weak<Sheet> mSheet;
    bool mBuying = false;
};

} // namespace

std::unique_ptr<Service> startBilling(DesktopHost& host)
{
    return std::make_unique<Billing>(host);
}

} // namespace kestrune::desktop
