/*
 * Offers a bonus for watching a video and takes it from the first tap to the payout. init builds
 * the offer, a tap leads to onClickRewardNode, and a rewarded video to onVideoWatched, which
 * starts the large wheel or opens the parcel. Both ways store the prize in mOwed, play their
 * animation and end in pay, which empties mOwed before the prize flies in. If the node leaves the
 * screen earlier, onExit pays what is still owed.
 */
#include "game/result/over_reward_node.h"

#include "engine/graphics/armature.h"
#include "game/platform/watch_video.h"
#include "game/state/notices.h"

namespace kestrune {

/// What tells the gift from the box.
struct OverRewardNode::Parcel {
    const char* picture;
    const char* name;
    const char* waiting; ///< an armature
    const char* opening; ///< an armature
    const char* badge;
    Vec2 badgeOffset;
    const char* prizeIcon;
    Colour prizeColour;
};

namespace {

constexpr char videoPlacement[] = "game_end_ad_chest";
constexpr float clickGuardSeconds = 0.25f;
constexpr float openingSeconds = 1.7333335f;
constexpr Size bubbleText{160, 0};

/// Null when the armature cannot play.
Armature* addArmature(Node& parent, const std::string& name)
{
    auto* armature = make<Armature>("plist/" + name + ".ExportJson", name);
    return armature->play("Animation1") ? place(parent, armature, {.at = centre(parent), .depth = 88}) : nullptr;
}

// Runs for 1.1 seconds in all (0.15 + 0.85 + 0.1). The banner and the pieces on it share it, so
// they come and go together.
Action showBriefly(int opacity)
{
    return act::sequence({act::fadeTo(0.15f, opacity), act::delay(0.85f), act::fadeOut(0.1f)});
}

} // namespace

// Rolls 1 to 3 give the gift, 4 and 5 the box, and 6 to 10 the wheel: three, two and five of the
// ten rolls.
OverRewardKind overRewardKindFor(int roll)
{
    if (roll < 4) return OverRewardKind::Gift;
    return roll < 6 ? OverRewardKind::Box : OverRewardKind::Wheel;
}

const OverRewardNode::Parcel& OverRewardNode::parcel() const
{
    static constexpr Parcel gift{.picture = "gameOver/gift.png",
                                 .name = "mLiheNode",
                                 .waiting = "LH",
                                 .opening = "LH_dk",
                                 .badge = "gameOver/ad.png",
                                 .badgeOffset = {-15, -15},
                                 .prizeIcon = "gameOver/coin_b_1.png",
                                 .prizeColour = {255, 242, 94}};
    static constexpr Parcel box{.picture = "gameOver/treasurebox.png",
                                .name = "mBoxNode",
                                .waiting = "BX",
                                .opening = "BXdx",
                                .badge = "gameOver/box_suo.png",
                                .badgeOffset = {0, -25},
                                .prizeIcon = "gameOver/H_js_icon_2.png",
                                .prizeColour = {122, 238, 255}};
    return mRewardype == OverRewardKind::Gift ? gift : box;
}

bool OverRewardNode::init()
{
    initView();
    return true;
}

void OverRewardNode::initView()
{
    switch (mRewardype) {
    case OverRewardKind::Gift:
    case OverRewardKind::Box: addParcel(); break;
    case OverRewardKind::Wheel: addPreviewWheel(); break;
    default: return runAction(act::removeSelf());
    }
    addBubble();
}

// Hidden for 0.25 seconds, then fades in over 0.5; addPreviewWheel times its pulse by that sum.
// Opacity cascades so that the children fade along. Returns the node so that the call can stand
// inside place.
Node* OverRewardNode::fadeInLate(Node* node)
{
    node->setOpacity(0);
    node->setCascadesOpacity(true);
    node->runAction(act::sequence({act::delay(0.25f), act::fadeIn(0.5f)}));
    return node;
}

void OverRewardNode::addOffer(std::string_view picture, std::string_view name)
{
    mOffer = kvo_CreateMySprite(
        picture, [this] { onClickRewardNode(); }, EClickEffect::None);
    place(*this, mOffer.get(), {.name = name, .opacity = 0});
}

void OverRewardNode::addParcel()
{
    // The picture stays clear: it is the touch area of the armature.
    addOffer(parcel().picture, parcel().name);
    mArmature = addArmature(*mOffer, parcel().waiting);
    if (mArmature) fadeInLate(mArmature);
    place(*mOffer, fadeInLate(kvo_CreateSprite(parcel().badge)),
          {.at = centre(*mOffer) + parcel().badgeOffset, .depth = 100, .name = "NewAd"});
}

void OverRewardNode::addBubble()
{
    Node& bubble =
        *place(*this, fadeInLate(kvo_CreateSprite("gameOver/qipao.png")), {.at = {250, -30}, .name = "tipSp"});
    place(bubble, keyLabel(mRewardype == OverRewardKind::Wheel ? "ad_spin" : "ad_open", 24, bubbleText, HAlign::Left),
          {.at = centre(bubble) + Vec2{6, 8}, .name = "tipTitle", .colour = {101, 197, 247}});
    mSubscriptions.on(notice::updateLabel, [this] { updateLabel(); });
}

void OverRewardNode::updateLabel()
{
    // Found by the names that addBubble gives. The notice is subscribed to there, once both exist,
    // and the bubble is later hidden, not removed, so the lookup keeps working.
    auto* label = getChildByName("tipSp")->getChildByName<Label>("tipTitle");
    label->setDimensions(bubbleText);
    label->setAlignment(HAlign::Left);
}

void OverRewardNode::onClickRewardNode()
{
    // A second tap within a quarter of a second ends here. The timer opens the offer again
    // whatever becomes of the video, so one that brings no reward can be tried again.
    if (!std::exchange(mClickable, false)) return;
    after(*this, clickGuardSeconds, [this] { mClickable = true; });
    watchVideo(*this, videoPlacement, videoPlacement, [this](VideoOutcome outcome) {
        if (outcome == VideoOutcome::Rewarded) onVideoWatched();
    });
}

void OverRewardNode::onVideoWatched()
{
    gameData().addVideoMc(); // touches stay blocked until the prize has landed
    getChildByName("tipSp")->setVisible(false);
    mOffer->setEnabled(false);
    mOffer->getChildByName("NewAd")->setVisible(false);
    if (mRewardype == OverRewardKind::Wheel)
        createZhuanPan();
    else
        openParcel();
}

void OverRewardNode::openParcel()
{
    // Owed from here on, so that leaving during the opening or the banner still pays, through
    // onExit.
    mOwed = mRewardype == OverRewardKind::Gift ? Prize{LOTTERY_REWARD_TYPE::Gold, mRewarCoinCount}
                                               : Prize{LOTTERY_REWARD_TYPE::Diamond, mRewarDemoind};
    discard(mArmature);
    mArmature = addArmature(*mOffer, parcel().opening);
    // Goes by the clock, not by the end of the armature, so the prize comes even if the armature
    // could not play.
    after(*this, openingSeconds, [this] { createTitle(); });
}

void OverRewardNode::createTitle()
{
    // Divided by the node's own scale so that the banner spans the window: at a scale of 0.5, a
    // window of 640 needs 1280.
    Node& banner = *place(*this, blackPanel({windowSize().width / getScale(), 100}, 0), {.at = {0, 80}, .depth = 99});
    place(banner, kvo_CreateSprite(parcel().prizeIcon), {.at = perVec(banner, 0.35f, 0.5f), .opacity = 0})
        ->runAction(showBriefly(255));
    place(banner, textLabel("+" + std::to_string(mOwed->amount), 52),
          {.at = perVec(banner, 0.55f, 0.5f), .colour = parcel().prizeColour, .opacity = 0})
        ->runAction(showBriefly(255));
    banner.runAction(act::sequence({showBriefly(150), act::call([this] { payParcel(); })}));
}

void OverRewardNode::payParcel()
{
    if (pay(*mOffer)) after(*this, 0.8f, [this] { removeFromParent(); });
}

bool OverRewardNode::pay(const Node& from, std::function<void()> onLanded)
{
    // Emptied before anything else, so an onExit during the flight finds nothing and the prize is
    // not paid twice.
    const std::optional<Prize> prize = std::exchange(mOwed, std::nullopt);
    if (!prize || prize->amount <= 0) {
        // No landing will follow, so the block that onVideoWatched set is lifted here.
        gameData().removeVideoMc();
        return false;
    }
    // Captures onLanded but not this node, which a parcel removes 0.8 seconds after the start of
    // the flight, landed or not.
    const auto unblock = [onLanded = std::move(onLanded)] {
        gameData().removeVideoMc();
        if (onLanded) onLanded();
    };
    flyIn(prize->kind, prize->amount,
          {.from = from.getWorldBox().centre(), .reason = "ad", .depth = 999, .onLanded = unblock});
    return true;
}

void OverRewardNode::onExit()
{
    if (mOwed) pay(*this);
}

} // namespace kestrune
