#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

struct Purchase;

/// The offer of the seven-day VIP subscription: its perks, the price, a button that buys it (or restores it when the
/// store says it is owned) and the links to the policy and the terms. Every way to it asks `banVip` first.
class VipPurchaseDialog : public Dialog {
public:
    using Callback = std::function<void(Object* dialog)>;

    static VipPurchaseDialog* create() { return make<VipPurchaseDialog>(); }
    VipPurchaseDialog();

    /// Run by the close button.
    void setDismissCallback(const Callback& callback) { mDismissCallback = callback; }
    /// Run when the VIP has become active through this offer, before it closes.
    void setConfirmCallback(const Callback& callback) { mConfirmCallback = callback; }
    /// While set, the banner is hidden for as long as the offer is on screen.
    virtual bool getSettingLayer() const { return mSettingLayer; }
    virtual void setSettingLayer(bool hidesBanner) { mSettingLayer = hidesBanner; }

    /// The start-subscription button.
    void onClickBtn();
    /// Gives the VIP for a purchase of the subscription, whether or not an offer is still on screen.
    static void grantVip(const Purchase& purchase);

private:
    void initView() override;
    void onEnter() override;
    void onExit() override;
    void createImg();
    void addTerms(const std::string& price, float top);
    void createEmptyBtn();
    void onClose();
    void onVipActive();
    void onRemove();

    Callback mDismissCallback;
    Callback mConfirmCallback;
    bool mSettingLayer = false;
};

} // namespace kestrune
