#pragma once

#include "engine/core/object.h"

namespace kestrune {

/// A product that the store has handed over.
struct Purchase {
    std::string productId;     ///< as the store gave it
    bool alreadyOwned = false; ///< nothing was sold this time
};

struct PurchaseOrder {
    std::string productId;
    /// Gives the player what was paid for. It runs once, even if the screen has gone: it must not capture the screen.
    std::function<void(const Purchase&)> grant;
    /// Updates the screen after the grant, if that is still there. May be empty.
    std::function<void(const Purchase&)> thenShow;
    /// How long touches are blocked at most; the store may answer later.
    float overlaySeconds = 10;
};

/// Raises the loading overlay, connects to the store if need be, and buys the product unless it is owned. A failure
/// brings the store-error toast; a cancelled purchase brings nothing. An owned product may be granted inside this call.
void buyProduct(Object& screen, PurchaseOrder order);

} // namespace kestrune
