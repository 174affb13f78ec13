#include "game/shop/skin_show_node.h"
#include "game/shop/store_dialog.h"
#include "game/shop/store_diamond_ladder.h"
#include "game/shop/store_offer_grid.h"
#include "game/state/game_data.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

/// A node that nothing in the game places, in the middle of the window.
void showCentred(Node* node)
{
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(windowCentre());
    showOnTop(node);
}

// The store has no entry point: its create is what one would call. "StoreShoppingDialog" is the store on its shopping
// tab; "StoreDialog" opens it on the skins.
const ScreenList screens{
    {"SkinShowNode", [](Driver&) { showOnTop(make<SkinShowNode>()); }},
    {"StoreDialog", [](Driver&) { showOnTop(StoreDialog::create(static_cast<int>(STORE_OPEN_TYPE::Scene))); }},
    {"StoreShoppingDialog", [](Driver&) { showOnTop(StoreDialog::create(static_cast<int>(STORE_OPEN_TYPE::Skin))); }},
    {"StoreShopingDiamondNodeNew", [](Driver&) { showCentred(make<StoreShopingDiamondNodeNew>()); }},
    {"StroeShopingItemDialog", [](Driver&) { showCentred(make<StroeShopingItemDialog>()); }},
};

} // namespace
} // namespace kestrune
