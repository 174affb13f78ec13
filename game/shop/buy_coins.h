#pragma once

#include "game/shop/top_up_dialog.h"

namespace kestrune {

/// The coin top-up: 100 coins for a video, and the three exchanges of diamonds for coins. One that finds too few
/// diamonds hands over to the diamond dialog. The top bar names it "mBuyCoins".
class BuyCoins : public TopUpDialog {
public:
    static constexpr int coinsPerVideo = 100;

private:
    void initView() override;
    MySelfLabelTTF* addBalance(float x, float y, Vec2 anchor, std::string_view icon, int amount);
    void addOffer(int row);
    void clickEvent(const Node& sender);
    void clickEventAd();
    void createGetDiamond();
    void updateMoneyNum(int kind, const Node* picture);
    void flyCoins(int kind, const Node& picture);

    MySelfLabelTTF* mCoinLabel = nullptr;
    MySelfLabelTTF* mDiamondLabel = nullptr;
    Node* mCoinIcon = nullptr; ///< where the flying coins land
    MySprite* mVideoButton = nullptr;
};

} // namespace kestrune
