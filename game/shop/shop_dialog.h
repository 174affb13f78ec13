#pragma once

#include "game/shop/store_products.h"
#include "game/ui/layout.h"

namespace kestrune {

/// The shop tab of the home scene, and the purchase handler of the song-pack dialogs. Made by `create` it only
/// answers the packs' buy notifications; `initView` gives it the page. The home scene names the page "mStoreDialog".
class ShopDialog : public Layer {
public:
    static ShopDialog* create() { return make<ShopDialog>(); }
    ShopDialog();

    /// Builds the page: free coins, the pass card while its season runs, the DidereDoro pack, coins and diamonds,
    /// from the top.
    void initView();
    /// Buys a product through the store, or grants it at once when the store says it is owned.
    void onClickBtn(const std::string& productId);
    /// Grants a product that is paid for, whether or not a shop is still on screen, and shows it where it can.
    static void onPurchased(std::string_view productId);
    void onQuarterSongInfo();
    void onDizade2010SongInfo();

private:
    // The page's rows, from the bottom: shop_dialog_rows.cpp. Each answers the height it takes.
    float addBuyDiamondNode(Node* container, float y);
    float addBuyCoinNode(Node* container, float y);
    float addBuyQuarterSongNode(Node* container, float y);
    /// Only while the pass card's season runs.
    float addPassCardNode(Node* container, float y);
    float addGetCoinBtn(Node* container, float y);
    Sprite* addCard(Node& container, float y, int index, std::string_view picture, int amount);
    void addPackCard(Node& container, float y, const CurrencyPack& pack);
    void addExchangeCard(Node& container, float y, int index);
    void showCoinButtonLook();

    // What the free-coin row and the exchange cards give: shop_dialog_claims.cpp
    void onExchange(const Exchange& exchange, const Node& card);
    void onGetCoin();
    void giveDailyCoins(Vec2 from, std::string_view reason);
    void onBuyQuarterPack();
    void onBuyPassCard();
    void updateLabel();

    static constexpr int firstClaimCoins = 500; ///< while the first-game gold flag holds
    static constexpr int claimCoins = 100;
    /// "+ 500" or "+ 100": what the next claim of the free-coin row pays.
    static std::string claimText();

    bool mViewLess = true;
    Node* mCoinButton = nullptr; ///< of the free-coin row
    MySelfLabelTTF* mCoinAmount = nullptr;
    Subscriptions mSubscriptions;
};

} // namespace kestrune
