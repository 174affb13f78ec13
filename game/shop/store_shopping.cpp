#include "game/shop/store_shopping.h"

#include "engine/widgets/scroll_view.h"
#include "game/state/game_data.h"

namespace kestrune {
namespace {

constexpr float bottomBand = 123;
constexpr float topBand = 150; // the store's tabs, below the notch
constexpr float firstNodeY = 150;

/// Puts a node on the list's middle line with its foot at `y`, and answers where its top is.
float stack(Node& container, Node* node, float y)
{
    place(container, node, {.at = {container.getWidth() / 2, y}, .anchor = {0.5f, 0}});
    return y + node->getHeight();
}

} // namespace

void StoreShoppingDialog::onEnter()
{
    Layer::onEnter();
    initView();
}

void StoreShoppingDialog::initView()
{
    removeAllChildren();
    const Size window = windowSize();
    auto* list =
        make<ScrollView>(Size{window.width, window.height - topBand - bottomBand - gameData().getLiuHaiHeight()},
                         ScrollView::Direction::Vertical);
    place(*this, list, {.at = {0, bottomBand}, .depth = 1, .name = "mScrollView"});
    Node& container = list->getContainer();
    container.setContentSize({window.width, 0});
    float y = stack(container, make<StoreShopingDiamondNode>(), firstNodeY);
    y = stack(container, make<StoreShopingTruntableNode>(), y);
    y = stack(container, make<StoreShopingCoinNode>(), y);
    list->setContainerSize({window.width, y});
    list->setContentOffset({0, list->getHeight() - y});
}

} // namespace kestrune
