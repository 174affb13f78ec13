/*
 * Carries store requests to the host and brings its answers back to the callback that waits for
 * them. Setup and purchase each have their own slot, so one can wait without replacing the other.
 * A request raises the host's handling flag before its call, and the matching answer lowers it
 * before the callback runs.
 */
#include "game/platform/iap_platform_delegate.h"

#include "game/platform/host_classes.h"

namespace kestrune {

IAPPlatformDelegate::IAPPlatformDelegate() : HostClass(hostClass::billing) {}

IAPPlatformDelegate* IAPPlatformDelegate::getInstance()
{
    static IAPPlatformDelegate instance;
    return &instance;
}

void IAPPlatformDelegate::start(SetupCallback callback, bool remember)
{
    setIsHandleIAP(true);
    mIsSetupRemembered = remember;
    mSetupSlot.park(std::move(callback));
    call("start");
}

bool IAPPlatformDelegate::isProductPurchased(std::string_view productId) const
{
    return ask<bool>("isProductPurchased", productId);
}

std::string IAPPlatformDelegate::getPrice(std::string_view productId) const
{
    return ask<std::string>("getPrice", productId);
}

// The host answers in whole millionths, so 4990000 stands for a price of 4.99; the caller does the
// division.
float IAPPlatformDelegate::getPriceValue(std::string_view productId) const
{
    return static_cast<float>(ask<int>("getPriceValue", productId));
}

void IAPPlatformDelegate::purchaseProduct(const std::string& productId, PurchaseCallback callback, bool flag)
{
    // Leaving before anything is changed keeps the running purchase's callback and product id
    // intact.
    if (ask<bool>("getIsBuying")) return;
    setIsHandleIAP(true);
    mPurchaseSlot.park(std::move(callback));
    mSku = productId;
    call("purchaseProduct", productId, flag);
}

void IAPPlatformDelegate::onIAPSetupCompleted(bool success)
{
    // Stored before the callback runs, so getIsIAPSetup already gives the new state inside it.
    mIsIAPSetup = success;
    endStoreCall();
    mSetupSlot.run(success);
}

void IAPPlatformDelegate::onPurchaseCompleted(const std::string& productId, bool success, bool showError)
{
    endStoreCall();
    mPurchaseSlot.run(productId, success, showError);
}

void IAPPlatformDelegate::onProductsSyncCompleted() const
{
    setIsHandleIAP(false);
}

void IAPPlatformDelegate::setIsHandleIAP(bool waiting) const
{
    call("setIsHandleIAP", waiting);
}

void IAPPlatformDelegate::endStoreCall() const
{
    // This comes before the callback, which may start a purchase and raise both flags again.
    setIsHandleIAP(false);
    call("setIsBuying", false);
}

} // namespace kestrune
