/*
 * Shows the wheel of the bonus: first a small pulsing one as the offer, then a large one that
 * spins after the video. createZhuanPan draws the sector and records the prize in mOwed before
 * anything turns, so the spin only acts out a result that is already fixed. updateOne copies the
 * angle of mSpin to the disc until it stops; updateGetReward then blinks the highlight and
 * updateCallBack pays.
 */
#include "engine/core/random.h"
#include "game/result/over_reward_node.h"
#include "game/songs/song_manger.h"

namespace kestrune {
namespace {

constexpr char spinTimer[] = "updateOne";

struct SectorLook {
    const char* coin;
    const char* diamond;
    float fontSize;
    // Picks which of a sector's two sets of offsets to use, so that addSectors can draw both
    // wheels.
    WheelSector::Offsets WheelSector::*offsets;
};

constexpr SectorLook previewLook{"gameOver/coin_small.png", "gameOver/diamond_small.png", 18, &WheelSector::onPreview};
constexpr SectorLook wheelLook{"gameOver/coin_b_1.png", "gameOver/H_js_icon_2.png", 39, &WheelSector::onWheel};

void addSectors(Node& disc, const SectorLook& look)
{
    int index = 0;
    for (const WheelSector& sector : wheelSectors()) {
        const bool coins = sector.kind == LOTTERY_REWARD_TYPE::Gold;
        const WheelSector::Offsets& offsets = sector.*look.offsets;
        const std::string number = std::to_string(index++);
        place(disc, kvo_CreateSprite(coins ? look.coin : look.diamond),
              {.at = centre(disc) + offsets.icon, .name = "mCoinIcon" + number, .rotation = sector.angle});
        place(disc, textLabel(std::to_string(sector.amount), look.fontSize),
              {.at = centre(disc) + offsets.label,
               .name = "mCoinCount" + number,
               .rotation = sector.angle,
               .colour = coins ? colours::white : Colour{217, 110, 25}});
    }
}

/// Two rings of lamps that blink in turn, after `wait` seconds.
void addLamps(Node& wheel, const std::string& picturePrefix, float beat, float wait)
{
    for (const bool lit : {true, false}) {
        const int opacity = lit ? 255 : 0;
        // One ring starts lit and the other dark, and each round swaps them and swaps them back:
        // three beats, so 0.9 seconds at a beat of 0.3.
        const Action blink =
            act::loop({act::fadeTo(beat, 255 - opacity), act::delay(beat), act::fadeTo(beat, opacity)});
        place(wheel, kvo_CreateSprite(picturePrefix + (lit ? "1.png" : "2.png")),
              {.at = centre(wheel) + Vec2{2, 0}, .depth = 1, .opacity = opacity})
            ->runAction(act::sequence({act::delay(wait), blink}));
    }
}

} // namespace

void OverRewardNode::addPreviewWheel()
{
    constexpr float beat = 0.3f;
    addOffer("gameOver/turntable.png", "mZhuanPanNode");
    // The pulse waits 0.75 seconds, until the fade-in has ended.
    fadeInLate(mOffer)->runAction(
        act::sequence({act::delay(0.75f), act::loop({act::scaleTo(beat, 1.02f), act::scaleTo(beat, 1),
                                                     act::scaleTo(beat, 0.98f), act::scaleTo(beat, 1)})}));
    addSectors(*mOffer, previewLook);
    addLamps(*mOffer, "gameOver/dot_s", beat, 0.5f);
    place(*mOffer, kvo_CreateSprite("gameOver/zhanp.png"), {.at = centre(*mOffer), .depth = 100, .name = "NewAd"});
}

void OverRewardNode::createZhuanPan()
{
    // mOffer is null from here on, while the picture fades out and removes itself; what follows
    // works from mWheel.
    std::exchange(mOffer, nullptr)->runAction(act::sequence({act::fadeOut(0.25f), act::removeSelf()}));
    Node* mask = addModalMask(*this);
    mask->setPosition({0, 20});
    mask->setScale(2); // this node is scaled down, and off the window's centre

    mWheel = place(*this, kvo_CreateSprite("gameOver/turntable_b.png"), {.name = "mZhuanPanBg"});
    popIn(*mWheel, {.from = 0.01f, .peak = 1.05f, .growSeconds = 0.15f, .settleSeconds = 0.07f});
    const Vec2 hub = centre(*mWheel);
    place(*mWheel, kvo_CreateSprite("gameOver/circle1.png"), {.at = hub, .name = "mZhuanPanPlist"});
    // Only the disc spins. The highlight and the lamps are children of mWheel and do not turn with
    // it.
    mDisc = place(*mWheel, kvo_CreateSprite("gameOver/round_b.png"), {.at = hub, .name = "mZhuanPanMoveNode"});
    mHighlight = place(*mWheel, kvo_CreateSprite("gameOver/choose.png"),
                       {.at = hub + Vec2{-1, 0}, .anchor = Anchor::BottomCentre, .opacity = 0});
    place(*mWheel, kvo_CreateSprite("gameOver/center.png"), {.at = hub, .name = "mZhuanPanOrg"});
    addSectors(*mDisc, wheelLook);
    addLamps(*mWheel, "gameOver/dot_bg", 0.25f, 0);

    const WheelSector& sector = getRewordData();
    const auto jitter = static_cast<float>(randomInt(-WheelSpin::maxJitter, WheelSpin::maxJitter));
    // The disc stops this far off the top, so the highlight is turned to match: a sector at 60
    // with a jitter of 10 ends at a rotation of 3190, which puts it at 10 degrees.
    mHighlight->setRotation(jitter);
    mSpin.emplace(sector.angle, jitter);
    playSound("sfx/rotation1.mp3");
    schedule(spinTimer, 0, [this](float seconds) { updateOne(seconds); });
}

const WheelSector& OverRewardNode::getRewordData()
{
    const WheelSector& sector = wheelSectorFor(randomInt(1, wheelTotalWeight()));
    mOwed = Prize{sector.kind, sector.amount};
    return sector;
}

void OverRewardNode::updateOne(float seconds)
{
    mSpin->advance(seconds);
    mDisc->setRotation(mSpin->rotation());
    if (!mSpin->hasStopped()) return;
    // Stopped first, or the next call would start the blinking, and with it the payout, again.
    unschedule(spinTimer);
    updateGetReward();
}

void OverRewardNode::updateGetReward()
{
    const Action blink = act::sequence({act::fadeIn(0.15f), act::fadeOut(0.15f)});
    mHighlight->runAction(
        act::sequence({act::repeat(blink, 2), act::fadeIn(0.1f), act::call([this] { updateCallBack(); })}));
}

void OverRewardNode::updateCallBack()
{
    // The prize may land after the node has gone, hence whileAlive. Unlike a parcel, the wheel
    // waits for the landing before it counts the seconds to its removal.
    pay(*mWheel, whileAlive(*this, [this] { after(*this, 0.75f, [this] { removeFromParent(); }); }));
}

} // namespace kestrune
