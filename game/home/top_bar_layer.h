#pragma once

#include "game/ui/layout.h"

namespace kestrune {

/// The strip that shows coins, diamonds and stars, and opens their top-ups and the settings.
class TopBarLayer : public Node {
public:
    static constexpr float height = 66;

    TopBarLayer();

    KESTRUNE_PROPERTY(bool, IsOnEntered);
    KESTRUNE_PROPERTY(MySprite*, GoldBg); ///< the boxes are null until the bar has entered the scene
    KESTRUNE_PROPERTY(MySprite*, DiamondBg);
    KESTRUNE_PROPERTY(Node*, StarBg);
    KESTRUNE_PROPERTY(bool, IsTemplateTopbar); ///< such a bar stays unknown to `TopBarManager`
    KESTRUNE_PROPERTY(bool, HideSet);          ///< no settings button; set it before adding the bar

    /// Sets the bar's pictures decoding, held while `owner` lasts, for a screen that shows one where none stood.
    static void preparePictures(Object& owner);

    static void createBuyCoins();
    static void createRewardDiamonds();
    static void createRewardCoins();

private:
    void onEnter() override;
    void onExit() override { setIsOnEntered(false); }
    void initView();
    MySprite* addBox(std::string_view name, float share, float width);
    void addCoins();
    void addDiamonds();
    void addStars();
    void clickBtnEvent(const Node& sender);
    void onGoldUpdated();
    void onDiamondUpdated();

    MySelfLabelTTF* mGoldLabel = nullptr;
    MySelfLabelTTF* mDiamondLabel = nullptr;
    Node* mDiamondDot = nullptr;
    Subscriptions mSubscriptions;
};

/// Hangs a bar from the top of the window, below the notch, as "mTopBarLayer".
TopBarLayer* addTopBar(Node& parent, int depth, TopBarLayer* bar = make<TopBarLayer>());

} // namespace kestrune
