#pragma once

#include "engine/core/notifications.h"
#include "game/ui/layout.h"

namespace kestrune {

/// The store's shopping tab: the free coins, the diamonds for a video and the prize wheel, stacked in a list.
class StoreShoppingDialog : public Layer {
public:
    static StoreShoppingDialog* create() { return make<StoreShoppingDialog>(); }

protected:
    /// The page is built anew each time it enters the scene.
    void onEnter() override;

private:
    void initView();
};

/// The banner that opens the daily prize wheel.
class StoreShopingTruntableNode : public Node {
public:
    StoreShopingTruntableNode();

private:
    void onClick();
    void addTitle(Node& banner);
    void addBlinkingDots(Node& banner);

    Node* mRedDot = nullptr;
};

/// Three diamonds for each of today's diamond videos.
class StoreShopingDiamondNode : public Node {
public:
    StoreShopingDiamondNode();

private:
    void onClick();
    /// "notification_UpdatePlayAdGetDiamondCount_Ui": the count, and the light stops once none is left.
    void updateCount();

    Node* mBox = nullptr;
    Node* mLight = nullptr;
    MySelfLabelTTF* mCount = nullptr;
    bool mTapsGuarded = false;
    Subscriptions mSubscriptions;
};

/// Today's free 100 coins, once.
class StoreShopingCoinNode : public Node {
public:
    static constexpr int freeCoins = 100;

    StoreShopingCoinNode();

private:
    void onClick();
    void showClaimed();

    Node* mCoinIcon = nullptr;
    MySprite* mButton = nullptr;
    bool mClickable = true;
};

} // namespace kestrune
