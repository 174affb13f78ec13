/*
 * Takes one purchase from the request to its outcome. The loading overlay goes up, billing is
 * started if it is not set up yet, and the result leads to the order's callbacks or to an error
 * toast. A Checkout is copied into each billing callback and so carries the order along.
 */
#include "game/platform/store_purchase.h"

#include "game/platform/iap_platform_delegate.h"
#include "game/ui/prompts.h"
#include "game/ui/wait_overlays.h"

namespace kestrune {
namespace {

/// A purchase under way. The billing bridge holds it, so it outlives the screen.
struct Checkout {
    PurchaseOrder order;
    // Weak, since the player may leave the screen and the overlay removes itself after its time.
    Weak<Object> screen;
    Weak<Node> overlay;

    void hideLoading() const
    {
        if (overlay) overlay->removeFromParent();
    }

    void succeed(const Purchase& purchase) const
    {
        // The goods are granted even if the screen is gone; only thenShow needs it, and the strong
        // reference keeps it alive meanwhile.
        if (order.grant) order.grant(purchase);
        if (const Ref<Object> held = screen.get(); held && order.thenShow) order.thenShow(purchase);
        hideLoading();
    }

    void fail(bool showError) const
    {
        hideLoading();
        if (showError) postToast(Toast::StoreError);
    }

    void buy() const
    {
        IAPPlatformDelegate* billing = IAPPlatformDelegate::getInstance();
        // A product already owned succeeds without a new payment.
        if (billing->isProductPurchased(order.productId)) return succeed({order.productId, true});
        const auto onResult = [checkout = *this](const std::string& productId, bool success, bool showError) {
            success ? checkout.succeed({productId}) : checkout.fail(showError);
        };
        billing->purchaseProduct(order.productId, onResult, true);
    }

    // A failed setup shows the error toast; a good setup with the screen gone ends quietly.
    void onSetUp(bool success) const
    {
        // A player who has left the offer is not asked to pay for it.
        success&& screen ? buy() : fail(!success);
    }
};

Node* showLoading(float seconds)
{
    auto* overlay = addToScene(make<LoadTouchDialog>(), 99999, "LoadTouchDialog");
    overlay->runAction(act::sequence({act::delay(seconds), act::removeSelf()}));
    return overlay;
}

} // namespace

void buyProduct(Object& screen, PurchaseOrder order)
{
    // Must come first, because the order is moved away on the next line.
    Node* overlay = showLoading(order.overlaySeconds);
    const Checkout checkout{std::move(order), &screen, overlay};
    IAPPlatformDelegate* billing = IAPPlatformDelegate::getInstance();
    if (billing->getIsIAPSetup())
        checkout.buy();
    else
        billing->start([checkout](bool success) { checkout.onSetUp(success); }, true);
}

} // namespace kestrune
