/*
 * Shows a reward chest with its coins and diamonds, and offers a video for more. The type must be
 * set before initView, which picks the box by it, hands the amounts to the game data at once and
 * then schedules the title and the controls. The close button and a rewarded video both end in
 * updateAddCoin, and mBusy keeps the two from overlapping.
 */
#include "game/daily/banners_lihe_dialog.h"

#include "engine/graphics/armature.h"
#include "game/platform/watch_video.h"
#include "game/result/collect_reward_dialog.h"
#include "game/songs/song_manger.h"

namespace kestrune {
namespace {

/// By type, from 1.
constexpr struct {
    int coins;
    int diamonds;
    const char* armature;
    float aboveCentre;
} boxes[] = {{50, 1, "H_bx4", 50}, {100, 5, "H_bx3", 50}, {200, 10, "H_bx5", 50}, {100, 1, "krjiesuan", 300}};

/// One beat of the video button and its glow.
constexpr struct {
    float seconds, buttonScale, glowScale;
    int glowOpacity;
} throb[] = {{0.25f, 0.85f, 1.01f, 200}, {0.15f, 0.9f, 1.05f, 220}, {0.25f, 0.85f, 1.11f, 255},
             {0.2f, 0.8f, 1.15f, 100},   {0.17f, 0.78f, 1.2f, 10},  {0.14f, 0.75f, 1, 0}};

void animateVideoButton(Node& button, Node& glow, Node& shine)
{
    // Both lists are built from the same rows and open with the same short delay, so button and
    // glow keep in step. The six steps take 1.16 seconds, which with the delay and the closing
    // pause makes a round of 2.17 seconds.
    std::vector<Action> ofButton{act::delay(0.01f)};
    std::vector<Action> ofGlow{act::delay(0.01f)};
    for (const auto& step : throb) {
        ofButton.push_back(act::scaleTo(step.seconds, step.buttonScale));
        ofGlow.push_back(
            act::together({act::scaleTo(step.seconds, step.glowScale), act::fadeTo(step.seconds, step.glowOpacity)}));
    }
    button.runAction(act::loop({act::sequence(ofButton), act::delay(1)}));
    glow.runAction(act::loop({act::sequence(ofGlow), act::delay(1)}));

    const float y = centre(button).y;
    // These steps also add up to 2.17 seconds, so the shine crosses once in each throb. From the
    // second round on, it jumps back to the left while faded out.
    shine.runAction(act::loop({act::delay(0.01f), act::moveTo(0.01f, {0.3f * shine.getWidth(), y}), act::fadeIn(0.1f),
                               act::moveTo(0.5f, {button.getWidth() - 0.25f * shine.getWidth() - 30, y}),
                               act::fadeOut(0.05f), act::delay(1.5f)}));
}

} // namespace

BannersLiheDialog* BannersLiheDialog::create(int type)
{
    auto* dialog = make<BannersLiheDialog>();
    dialog->setLiheType(type);
    return dialog;
}

void BannersLiheDialog::initView()
{
    // Types 1 to 4 have a box; any other removes the dialog before something is given or shown.
    if (mLiheType < 1 || mLiheType > std::ssize(boxes)) return removeFromParent();
    // Type 2 takes boxes[1]: 100 coins and 5 diamonds.
    const auto& box = boxes[mLiheType - 1];
    addModalMask(*this, 180);
    auto* chest = place(*this, make<Armature>("plist/" + std::string(box.armature) + ".ExportJson", box.armature),
                        {.at = windowCentre() + Vec2{0, box.aboveCentre}, .depth = 88});
    // If the animation cannot play, only the chest goes; the reward and the rest of the dialog
    // carry on.
    if (!chest->play("Animation1")) chest->removeFromParent();

    // Handed over now rather than on closing. The members keep the amounts for the strip and for
    // the coins and diamonds that fly in at the end.
    gameData().setGlodNum(mCoins = box.coins, "free");
    gameData().setDiamondNum(mDiamonds = box.diamonds, "free");
    after(*this, 0.2f, [this] {
        place(*this, keyLabel("star_reward", 46),
              {.at = windowCentre() + Vec2{0, 305}, .depth = 100, .colour = rewardTitleColour, .maxWidth = 420});
    });
    after(*this, 0.35f, [this] { openUiAtc(); });
}

void BannersLiheDialog::openUiAtc()
{
    playSound("sfx/turnTrableCaidai.mp3");
    const auto close = [this] {
        // The first tap sets the flag and later ones return here, so the dialog closes only once.
        // The same flag blocks closing while a video is under way.
        if (std::exchange(mBusy, true)) return;
        playSound(sfx::button);
        updateAddCoin(false);
    };
    place(*this, closeButton("dialog/zsgm_bt_3.png", close), {.at = perVec(*this, 0.85f, 0.5f) + Vec2{0, 350}});

    Node& strip = *place(*this,
                         amountStrip(mCoins, mDiamonds,
                                     [](Node& part, float scale) {
                                         part.runAction(act::sequence({act::delay(0.3f), act::scaleTo(0.1f, scale)}));
                                     }),
                         {.at = centre(*this) + Vec2{0, 100}});
    // The strip unfolds from zero height in 0.1 seconds and waits 0.2 more. Its parts change scale
    // after the same 0.3 seconds, just as the video button appears.
    strip.setScaleY(0);
    strip.runAction(act::sequence({act::scaleTo(0.1f, 1), act::delay(0.2f), act::call([this] { addVideoButton(); })}));
}

void BannersLiheDialog::addVideoButton()
{
    Node& button =
        *place(*this,
               kvo_CreateMySprite(
                   GameData::getBtnStr("gameOver", "/H_js_4.png"), [this] { onVideoTapped(); }, EClickEffect::None),
               {.at = centre(*this) - Vec2{0, 150}, .depth = 11, .name = "mAdGetDoubleMoneyBtn", .scale = 0.75f});
    const Vec2 middle = centre(button);
    Node* glow = place(button, kvo_CreateSprite(GameData::getBtnStr("gameOver", "/H_js_5.png")),
                       {.at = middle, .name = "btnKuang", .opacity = 0});
    Node* shine = place(button, kvo_CreateSprite("gameOver/H_js_anniu_7.png"), {.at = {0, middle.y}, .name = "btnTx"});
    place(button, kvo_CreateSprite("gameOver/H_js_anniu_3.png"),
          {.at = middle - Vec2{120, 0}, .name = "btnAd", .scale = 2.1f});
    // The text starts 65 left of the middle and may be as wide as half the button plus 35, so it
    // ends 30 short of the right edge. On a button 400 wide it runs from 135 to at most 370.
    place(button, keyLabel("double_reward", 43),
          {.at = middle - Vec2{65, 0},
           .anchor = Anchor::MiddleLeft,
           .name = "doubleTxt",
           .colour = {122, 238, 236},
           .maxWidth = middle.x + 35});
    animateVideoButton(button, *glow, *shine);
}

void BannersLiheDialog::onVideoTapped()
{
    if (mBusy) return;
    playSound(sfx::button);
    // A false return leaves both buttons usable. When the outcome comes, only Rewarded keeps the
    // flag set and ends the dialog; any other clears it, so the player can try again or close.
    mBusy = watchVideo(*this, "star_chest", "star_chest", [this](VideoOutcome outcome) {
        mBusy = outcome == VideoOutcome::Rewarded;
        if (mBusy) updateAddCoin(true);
    });
}

void BannersLiheDialog::updateAddCoin(bool watched)
{
    // Either way out flies in twice the amounts, 200 coins and 10 diamonds for type 2; only a
    // watched video asks for them to be credited.
    flyInCoins(2 * mCoins, {.credit = watched, .depth = 999});
    flyInDiamonds(2 * mDiamonds, {.credit = watched, .depth = 999});
    // Comes last because the dialog may be destroyed here, and the lines above still read its
    // members.
    removeFromParent();
}

} // namespace kestrune
