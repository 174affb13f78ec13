/*
 * Builds the shop banner that opens the prize wheel. The constructor sizes the node from the
 * banner picture, then adds the title between two lines, the lettering, two dots that blink in
 * turn and a red dot in the corner. A tap opens the wheel over the scene and hides the red dot.
 */
#include "game/daily/reward_pieces.h"
#include "game/daily/turntable_dialog.h"
#include "game/shop/store_shopping.h"
#include "game/songs/song_manger.h"
#include "game/ui/lettering.h"

namespace kestrune {
namespace {

constexpr float blinkSeconds = 0.25f;
constexpr float titleBelowTop = 34;
constexpr float lineGap = 16; // between the title and each line
constexpr Colour titleColour{255, 236, 170};
constexpr int wheelType = 1; // kept by the wheel, not read

/// Fades out and back in, forever; the second dot starts dark, so the two take turns.
Action blink(bool startLit)
{
    const Action out = act::fadeOut(blinkSeconds);
    const Action in = act::fadeIn(blinkSeconds);
    const Action wait = act::delay(blinkSeconds);
    // A round is four steps of 0.25 s, one second in all. While the lit dot fades out the dark one
    // fades in, then both hold, then they swap back.
    return act::forever(startLit ? act::sequence({out, wait, in, wait}) : act::sequence({in, wait, out, wait}));
}

} // namespace

StoreShopingTruntableNode::StoreShopingTruntableNode()
{
    MySprite& banner = *listButton(
        "storeBanner/turntable1.png", [this] { onClick(); }, EClickEffect::None);
    setContentSize(banner.getContentSize());
    place(*this, &banner, {.at = centre(*this), .name = "mBg"});
    addTitle(banner);
    Node& word = *place(
        banner, kvo_CreateSprite(speaksChinese() ? "storeBanner/word-chinese1.png" : "storeBanner/word-eng1.png"),
        {.at = perVec(banner, 0.3f, 0.42f), .depth = 1, .name = "mWord"});
    letter(word, "free_spin", ribbonLettering(word.getContentSize()));
    addBlinkingDots(banner);
    mRedDot = place(banner, kvo_CreateSprite("storeDialog/jbgm_ic_1.png"),
                    {.at = perVec(banner, 1, 1) - Vec2{18, 18}, .depth = 2, .name = "tDot"});
}

void StoreShopingTruntableNode::addTitle(Node& banner)
{
    const Vec2 at = perVec(banner, 0.5f, 1) - Vec2{0, titleBelowTop};
    auto& title = *place(banner, keyLabel("shop_turntable", 34),
                         {.at = at, .depth = 1, .name = "mTitle", .colour = titleColour, .maxWidth = 380});
    // The width is measured before scaling, so a title shrunk to fit has to be multiplied by its
    // scale: 500 wide at 0.76 covers 380, and the lines start 190 + 16 = 206 from the middle.
    const float half = title.getWidth() * title.getScaleX() / 2 + lineGap;
    // The line points away from the title on both sides: the left one is mirrored about its inner end.
    place(banner, kvo_CreateSprite("storeBanner/lines.png"),
          {.at = at - Vec2{half, 0}, .anchor = Anchor::MiddleLeft, .depth = 1})
        ->setScaleX(-1);
    place(banner, kvo_CreateSprite("storeBanner/lines.png"),
          {.at = at + Vec2{half, 0}, .anchor = Anchor::MiddleLeft, .depth = 1});
}

void StoreShopingTruntableNode::addBlinkingDots(Node& banner)
{
    Node& first =
        *place(banner, kvo_CreateSprite("storeBanner/dot1.png"), {.at = perVec(banner, 0.74f, 0.5f), .depth = 2});
    Node& second =
        *place(banner, kvo_CreateSprite("storeBanner/dot2.png"), {.at = perVec(banner, 0.74f, 0.5f), .depth = 2});
    // Its sequence opens with a fade in, so it has to be dark before the action starts. Both dots
    // are at the same spot, and starting them together keeps them in step.
    second.setOpacity(0);
    first.runAction(blink(true));
    second.runAction(blink(false));
}

void StoreShopingTruntableNode::onClick()
{
    playSound(sfx::button);
    // The wheel is moved only when addToScene hands one back; it may give null.
    if (auto* wheel = addToScene(TurntableDialog::create(wheelType), 999, "turntableDialog")) wheel->setPosition({});
    // Hides the dot on this banner alone; a banner built later starts with its dot showing.
    mRedDot->setVisible(false);
}

} // namespace kestrune
