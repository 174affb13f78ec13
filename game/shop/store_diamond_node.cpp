/*
 * Builds the shop banner that offers a video for diamonds and shows in a badge how many are left
 * today. The constructor lays out the pictures, starts the light turning and fills in the count,
 * then subscribes so that a notice refreshes it. A tap asks for the video and leaves the count
 * alone until that notice comes.
 */
#include "game/daily/reward_pieces.h"
#include "game/shop/daily_top_ups.h"
#include "game/shop/store_shopping.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/lettering.h"

namespace kestrune {
namespace {

constexpr float tapGuardSeconds = 0.25f;
constexpr float turnSeconds = 0.1f;
constexpr float turnDegrees = 5;
constexpr int lightOpacity = 204;
constexpr Colour titleColour{226, 246, 255};

} // namespace

StoreShopingDiamondNode::StoreShopingDiamondNode()
{
    MySprite& background = *listButton(
        "storeBanner/bg2.png", [this] { onClick(); }, EClickEffect::None);
    setContentSize(background.getContentSize());
    place(*this, &background, {.at = centre(*this), .name = "mBg"});
    place(background, keyLabel("Get_Diamond", 34),
          {.at = perVec(background, 0.5f, 1) - Vec2{0, 34}, .depth = 1, .colour = titleColour, .maxWidth = 420});
    const Vec2 boxAt = perVec(background, 0.27f, 0.44f);
    mLight = place(background, kvo_CreateSprite("storeBanner/light02.png"),
                   {.at = boxAt, .depth = 1, .name = "mGuang", .opacity = lightOpacity});
    mBox = place(background, kvo_CreateSprite("storeBanner/xiangzi.png"), {.at = boxAt, .depth = 2, .name = "mBox"});
    Node& word =
        *place(background, kvo_CreateSprite(speaksChinese() ? "storeBanner/chinese.png" : "storeBanner/eng.png"),
               {.at = perVec(background, 0.68f, 0.44f), .depth = 1, .name = "mWord"});
    letter(word, "free_gems", ribbonLettering(word.getContentSize()));
    Node& badge = *place(*mBox, kvo_CreateSprite("dialog/jbgm_ic_1.png"),
                         {.at = perVec(*mBox, 0.92f, 0.9f), .depth = 1, .name = "mGetCountBg"});
    mCount = place(badge, textLabel("", 25), {.at = centre(badge), .name = "mGetCount"});
    // Five degrees every 0.1 s is 50 degrees a second, so a full turn takes 7.2 s.
    mLight->runAction(act::forever(act::rotateBy(turnSeconds, turnDegrees)));
    updateCount();
    mSubscriptions.on(notice::updateDiamondVideoCount, [this] { updateCount(); });
}

void StoreShopingDiamondNode::updateCount()
{
    const int left = gameData().getPlayAdGetDiamontCount();
    mCount->updateView(std::to_string(left));
    // Only the constructor starts the light, so once stopped it stays still for the life of this
    // node.
    if (left < 1) mLight->stopAllActions();
}

void StoreShopingDiamondNode::onClick()
{
    // The exchange reads and sets the guard in one step: the first tap sees false and goes on, and
    // taps in the next 0.25 s see true and are dropped.
    if (std::exchange(mTapsGuarded, true)) return;
    after(*this, tapGuardSeconds, [this] { mTapsGuarded = false; });
    playSound(sfx::button);
    // The start point is a callback, so the box's place is read when it is called, after any
    // scrolling of the list.
    watchDiamondVideo(*this, *runningScene(), [this] { return FlyIn{.from = mBox->getWorldBox().centre()}; });
}

} // namespace kestrune
