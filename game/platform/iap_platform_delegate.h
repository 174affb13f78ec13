#pragma once

#include "engine/host/callback_slot.h"
#include "engine/host/host.h"

namespace kestrune {

/// The bridge to the host's store billing. Screens buy through `buyProduct` (store_purchase.h).
class IAPPlatformDelegate : public HostClass {
public:
    using SetupCallback = std::function<void(bool success)>;
    using PurchaseCallback = std::function<void(const std::string& productId, bool success, bool showError)>;

    static IAPPlatformDelegate* getInstance();

    /// Connects to the store. The callback replaces one that is still waiting.
    void start(SetupCallback callback, bool remember);
    bool isProductPurchased(std::string_view productId) const;
    /// The localised price; empty when the store has none.
    std::string getPrice(std::string_view productId) const;
    /// The price in millionths of the currency unit.
    float getPriceValue(std::string_view productId) const;
    /// While another purchase runs, the request and its callback are dropped.
    void purchaseProduct(const std::string& productId, PurchaseCallback callback, bool flag);

    bool getIsIAPSetup() const { return mIsIAPSetup; }
    void setIsIAPSetup(bool setUp) { mIsIAPSetup = setUp; }
    bool getIsSetupRemembered() const { return mIsSetupRemembered; }
    void setIsSetupRemembered(bool remembered) { mIsSetupRemembered = remembered; }
    /// The product of the last purchase request.
    const std::string& getSku() const { return mSku; }
    void setSku(std::string sku) { mSku = std::move(sku); }

    // The store's answers
    void onIAPSetupCompleted(bool success);
    void onPurchaseCompleted(const std::string& productId, bool success, bool showError);
    void onProductsSyncCompleted() const;

private:
    IAPPlatformDelegate();
    void setIsHandleIAP(bool waiting) const;
    void endStoreCall() const;

    bool mIsIAPSetup = false;
    bool mIsSetupRemembered = true;
    std::string mSku;
    CallbackSlot<bool> mSetupSlot;
    CallbackSlot<const std::string&, bool, bool> mPurchaseSlot;
};

} // namespace kestrune
