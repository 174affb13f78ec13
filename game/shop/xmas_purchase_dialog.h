#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

struct Purchase;

/// The seasonal gift pack: three winter songs, the Snowfall scene, 500 coins and 10 diamonds for one price. The
/// home scene's seasonal button would open it; nothing shows that button.
class XmasPurchaseDialog : public Dialog {
public:
    static XmasPurchaseDialog* create() { return make<XmasPurchaseDialog>(); }

    /// The buy button.
    void onClickBtn();
    /// Gives the pack for a purchase, whether or not the offer is still on screen. A pack bought now also opens the
    /// gift, which brings the coins and diamonds; one that the store reports owned gives only the songs and the scene.
    static void grantPack(const Purchase& purchase);

private:
    void initView() override;
    void addBuyButton();
    void addContents();
};

/// The gift opened after a purchase. It hands out the coins and diamonds when tapped, or after 5 s.
class XmasRewardPop : public Dialog {
public:
    static XmasRewardPop* create() { return make<XmasRewardPop>(); }

    /// Asks the home scene for the coins and diamonds. Only the first call does anything.
    void getReward();

private:
    void initView() override;
    void addPrizes(Node& picture);
    void addEffects(Node& background);

    bool mRewarded = false;
};

/// The crossed-out price: the price text with its number replaced by five times the price, or the price text as it
/// is when it is not longer than that number. `millionths` is the price in millionths of the currency unit.
std::string xmasBeforePrice(const std::string& price, double millionths);

} // namespace kestrune
