#pragma once

#include "game/ui/layout.h"

namespace kestrune {

/// One offer of the store's diamond grid.
struct BuyDiamond {
    enum Kind { Purchase = 0, Video = 1 };

    std::string picture; ///< under "showSkin/shopping/"
    int kind = Purchase;
    int amountIsText = 0; ///< 1 shows the amount as it is written, without the "+"
    std::string amount;
    std::string price;
};

/// A cell of the grid: the offer's picture, its amount, and a video or a price button. A tap does nothing.
class StroeShopingItemNode : public Node {
public:
    explicit StroeShopingItemNode(const BuyDiamond& offer);
};

/// A grid of six diamond offers, three to a row. Nothing in the game shows it; its offers are sample values.
class StroeShopingItemDialog : public Node {
public:
    StroeShopingItemDialog();

    static constexpr int columns = 3;
    static constexpr float rowHeight = 320;
};

} // namespace kestrune
