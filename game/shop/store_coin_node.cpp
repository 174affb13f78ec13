/*
 * Builds the store's row of free coins and plays out its claim. The constructor puts the parts
 * together and, when no free claim is left, goes straight to the claimed look. Otherwise a tap
 * takes the claim, sends the coins flying and ends in the same showClaimed, which also posts the
 * red dot notices; StoreDialog answers one of them by hiding the dot on its shopping tab.
 */
#include "engine/core/notifications.h"
#include "game/shop/daily_top_ups.h"
#include "game/shop/store_shopping.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

constexpr int claimedOpacity = 155;
constexpr Colour titleColour{255, 236, 170};
constexpr Colour noteColour{186, 211, 250};
constexpr Colour amountColour{246, 244, 249};
constexpr Colour buttonTextColour{255, 255, 255};
/// The coin's dark ground is drawn smaller, and the row lower, so that the note under the title stays clear of it.
constexpr float groundScale = 0.8f;
constexpr float rowHeight = 0.36f; // of the frame, from its bottom

} // namespace

StoreShopingCoinNode::StoreShopingCoinNode()
{
    Sprite& frame = *place(*this, kvo_CreateSprite("storeDialog/dikuang.png"), {.name = "mBg"});
    setContentSize(frame.getContentSize());
    frame.setPosition(centre(*this));
    place(frame, keyLabel("Get_Coin", 34),
          {.at = perVec(frame, 0, 1) + Vec2{34, -36}, .anchor = Anchor::MiddleLeft, .colour = titleColour});
    place(frame, keyLabel("Turntable_reward", 26),
          {.at = perVec(frame, 0, 1) + Vec2{34, -76},
           .anchor = Anchor::MiddleLeft,
           .name = "mFreeTxt",
           .colour = noteColour});
    Node& ground = *place(frame, kvo_CreateSprite("storeDialog/c_di.png"), {.at = perVec(frame, 0.2f, rowHeight)});
    // The icon is this node's child and shrinks with it: an icon 100 points wide shows 80 wide.
    ground.setScale(groundScale);
    mCoinIcon = place(ground, kvo_CreateSprite("storeDialog/coin_p.png"), {.at = centre(ground), .name = "mCoinIcon"});
    place(frame, textLabel(fmt::format("+{}", freeCoins), 44),
          {.at = perVec(frame, 0.36f, rowHeight), .anchor = Anchor::MiddleLeft, .colour = amountColour});
    mButton = place(frame, listButton(GameData::getBtnStr("storeDialog", "/button_zi.png"), [this] { onClick(); }),
                    {.at = perVec(frame, 0.78f, rowHeight), .name = "mGetBtn"});
    place(*mButton, keyLabel("coin_free", 36),
          {.at = centre(*mButton), .depth = 1, .name = "mGetTxt", .colour = buttonTextColour, .maxWidth = 170});
    place(*mButton, kvo_CreateSprite("storeDialog/jbgm_ic_1.png"),
          {.at = perVec(*mButton, 0.95f, 0.9f), .depth = 2, .name = "hongdian"});
    // This stays last, since showClaimed needs mButton and its dot in place.
    if (gameData().getFreeGetCoinCount() < 1) showClaimed();
}

void StoreShopingCoinNode::onClick()
{
    // The flag is cleared in the same step that reads it, so a second tap while the coins fly
    // returns here.
    if (!std::exchange(mClickable, false)) return;
    if (!takeFreeCoinClaim()) return;
    flyInCoins(freeCoins, {.from = mCoinIcon->getWorldBox().centre(), .reason = "salefree"});
    showClaimed();
}

void StoreShopingCoinNode::showClaimed()
{
    mButton->setOpacity(claimedOpacity);
    // The text is removed for good, so it is checked for; the dot is only hidden and can still be
    // fetched.
    if (Node* text = mButton->getChildByName("mGetTxt")) text->removeFromParent();
    mButton->getChildByName("hongdian")->setVisible(false);
    mButton->setPicture("storeDialog/sd_gou.png");
    notify(notice::homeSceneRedDot);
    notify(notice::storeRedDot);
}

} // namespace kestrune
