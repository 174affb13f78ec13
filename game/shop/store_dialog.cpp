/*
 * Runs the store's two tabs and the pages behind them. create builds the tab strip and only then
 * opens the wanted type, because showing a tab sets the opacity of pieces that addTab has stored.
 * A tap on a tab goes through onClickTopBtn to onOpenStoreType, which makes the new page, drops
 * the other tab's and keeps the type in the game state. The red dot on the shopping tab goes by a
 * notice, not by a call from the page.
 */
#include "game/shop/store_dialog.h"

#include "game/home/backdrop.h"
#include "game/shop/skin_layer.h"
#include "game/shop/skin_show_node.h"
#include "game/shop/store_shopping.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"

#include <algorithm>

namespace kestrune {
namespace {

// The names run across each other: the scene tab shows the skin list, while "mTopSkinBtn" and
// STORE_OPEN_TYPE::Skin stand for the shopping page.
constexpr char sceneTabName[] = "mTopSceneBtn";
constexpr char shoppingTabName[] = "mTopSkinBtn";
constexpr char tabSound[] = "sfx/switchPage_new.mp3";
constexpr char redDot[] = "hongdian";
constexpr float captionFromCentre = 35; // points left of the tab's middle
constexpr float captionWidth = 180;     // points at most
constexpr float dotRoom = 40;           // points kept at the tab's right end, where the red dot stands
constexpr float tabsBelowTop = 55;      // the strip's middle, below the notch
constexpr float tabSpacing = 340;
constexpr int chosen = 255;
constexpr int dimmed = 178;
constexpr int hidden = 0;
constexpr Colour captionColour{226, 233, 255};

} // namespace

StoreDialog* StoreDialog::create(int type)
{
    auto* store = make<StoreDialog>();
    store->setStoreOpenType(type);
    store->initView();
    // A type that is neither tab builds no page and leaves both tabs as initView made them.
    store->onOpenStoreType(type);
    return store;
}

StoreDialog::StoreDialog()
{
    mSubscriptions.on(notice::storeRedDot, [this] { closeRadOrg(); });
}

void StoreDialog::initView()
{
    swallowTouches(*addBackdrop(*this, "homeScene/scene_1/sy_bg_1.png"));
    const Size window = windowSize();
    // With a window 1280 high and a notch of 40 this is 1185. addTab works out the same height for
    // itself, so the two must change together.
    const float y = window.height - gameData().getLiuHaiHeight() - tabsBelowTop;
    place(*this, kvo_CreateSprite("storeDialog/tab_bg.png"), {.at = {window.width / 2, y}, .name = "mTopBg"});
    addTab(sceneTabName, window.width / 2 - tabSpacing / 2, "storeDialog/tab_skins.png", "store_skins", mSceneTab);
    MySprite* shopping = addTab(shoppingTabName, window.width / 2 + tabSpacing / 2, "storeDialog/tab_shop.png",
                                "store_free", mShoppingTab);
    // The shopping tab calls while today's free coins wait; claiming them takes the dot away.
    if (gameData().getFreeGetCoinCount() >= 1) addRadOrg(*shopping);
}

MySprite* StoreDialog::addTab(std::string_view name, float x, std::string_view icon, std::string_view caption,
                              TabPieces& pieces)
{
    const float y = windowSize().height - gameData().getLiuHaiHeight() - tabsBelowTop;
    MySprite& tab =
        *place(*this,
               kvo_CreateMySprite(
                   "storeDialog/tab.png", [this](MySprite* sender) { onClickTopBtn(*sender); }, EClickEffect::None),
               {.at = {x, y}, .depth = 1, .name = name});
    pieces.nodes[0] = place(tab, kvo_CreateSprite("storeDialog/tab_glow.png"), {.at = centre(tab)});
    pieces.nodes[1] = place(tab, kvo_CreateSprite(icon), {.at = centre(tab) - Vec2{70, 0}, .depth = 1});
    // The caption starts 35 points left of the middle and has to end 40 before the right edge: a
    // tab 300 wide leaves 150 + 35 - 40 = 145, while one 400 wide would leave 195 and is held to
    // 180.
    pieces.nodes[2] = place(tab, keyLabel(caption, 34),
                            {.at = centre(tab) - Vec2{captionFromCentre, 0},
                             .anchor = Anchor::MiddleLeft,
                             .depth = 1,
                             .colour = captionColour,
                             .maxWidth = std::min(captionWidth, tab.getWidth() / 2 + captionFromCentre - dotRoom)});
    return &tab;
}

void StoreDialog::addRadOrg(Node& node)
{
    place(node, kvo_CreateSprite("storeDialog/jbgm_ic_1.png"),
          {.at = {node.getWidth() - 12, node.getHeight() * 0.8f - 5}, .depth = 2, .name = redDot});
}

void StoreDialog::closeRadOrg()
{
    // The dot is added only if coins were waiting when the store was built, so it may be missing.
    if (Node* tab = getChildByName(shoppingTabName))
        if (Node* dot = tab->getChildByName(redDot)) dot->setVisible(false);
}

void StoreDialog::onClickTopBtn(const Node& sender)
{
    playSound(tabSound);
    // The sound has played by now, so a tap on the open tab is heard but changes nothing.
    if (sender.getName() == mSelectedTab) return;
    if (sender.getName() == shoppingTabName) onOpenStoreType(static_cast<int>(STORE_OPEN_TYPE::Skin));
    if (sender.getName() == sceneTabName) onOpenStoreType(static_cast<int>(STORE_OPEN_TYPE::Scene));
}

void StoreDialog::onOpenStoreType(int type)
{
    if (type == static_cast<int>(STORE_OPEN_TYPE::Skin)) showShoppingTab();
    if (type == static_cast<int>(STORE_OPEN_TYPE::Scene)) showSceneTab();
    gameData().setStoreOpenType(static_cast<STORE_OPEN_TYPE>(type));
}

void StoreDialog::showShoppingTab()
{
    showTabs({hidden, dimmed, dimmed, chosen, chosen, chosen});
    // A page that is still there is kept, so opening the same type twice does not build it again.
    // Depth -1 draws it under the tab buttons.
    if (!mStoreShoppingDialog)
        mStoreShoppingDialog =
            place(*this, StoreShoppingDialog::create(), {.depth = -1, .name = "mStoreShoppingDialog"});
    discard(mSceneLayer);
    discard(mSkinShowNode);
    mSelectedTab = shoppingTabName;
}

void StoreDialog::showSceneTab()
{
    showTabs({chosen, chosen, chosen, hidden, dimmed, dimmed});
    mSelectedTab = sceneTabName;
    discard(mStoreShoppingDialog);
    if (!mSceneLayer) mSceneLayer = place(*this, SkinLayer::create(), {.depth = -1, .name = "mSceneLayer"});
    if (!mSkinShowNode) mSkinShowNode = place(*this, make<SkinShowNode>(), {.depth = -1, .name = "mSkinShowNode"});
}

void StoreDialog::showTabs(std::array<int, 2 * TabPieces::count> opacities)
{
    // The first three values are the skin tab's and the last three the shopping tab's, each as
    // highlight, icon, caption; index 1 thus sets both icons, from places 1 and 4.
    for (int index = 0; index < TabPieces::count; ++index) {
        mSceneTab.nodes[index]->setOpacity(opacities[index]);
        mShoppingTab.nodes[index]->setOpacity(opacities[TabPieces::count + index]);
    }
}

} // namespace kestrune
