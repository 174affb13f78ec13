#pragma once

#include "engine/core/notifications.h"
#include "game/ui/layout.h"

#include <array>

namespace kestrune {

class SkinLayer;
class SkinShowNode;
class StoreShoppingDialog;

/// The two-tab store: the skin list above the skin panel, or the page of free coins, diamonds and the prize wheel.
/// The open type picks the tab (0 skins, 2 the shopping page). Nothing in the game opens it yet.
class StoreDialog : public Layer {
public:
    static StoreDialog* create(int type);
    StoreDialog();

    int getStoreOpenType() const { return mStoreOpenType; }
    void setStoreOpenType(int type) { mStoreOpenType = type; }
    /// Shows a tab and keeps the type in the game state. A type that is neither tab is only kept.
    void onOpenStoreType(int type);
    /// A tab button: switches to its tab unless that one is shown.
    void onClickTopBtn(const Node& sender);
    /// A red dot "hongdian" near the top right of a node.
    static void addRadOrg(Node& node);

private:
    /// One tab button: a highlight, an icon and a caption, which is how the tab shows whether it is chosen.
    struct TabPieces {
        static constexpr int count = 3;
        std::array<Node*, count> nodes{};
    };

    void initView();
    MySprite* addTab(std::string_view name, float x, std::string_view icon, std::string_view caption,
                     TabPieces& pieces);
    void showTabs(std::array<int, 2 * TabPieces::count> opacities);
    void showSceneTab();
    void showShoppingTab();
    /// "notification_StoreDialog_hongdian": the shopping tab's red dot goes.
    void closeRadOrg();

    int mStoreOpenType = 0;
    std::string mSelectedTab;
    TabPieces mSceneTab;
    TabPieces mShoppingTab;
    Weak<SkinLayer> mSceneLayer;
    Weak<SkinShowNode> mSkinShowNode;
    Weak<StoreShoppingDialog> mStoreShoppingDialog;
    Subscriptions mSubscriptions;
};

} // namespace kestrune
