/*
 * Builds the reward track of the event dialog: a bar with a few reward steps at a time, their
 * buttons, and a bubble describing a reward. createReward rebuilds the whole track from the
 * event's current state and remembers the page shown in mRewardPage. When the page has moved on,
 * it leaves the new page shifted to the right with the old one beside it, and updateRewardPos
 * later slides both. Claiming a step opens the reward dialog and then rebuilds the track, so the
 * page can change at that point. Named nodes link these separate calls.
 */
#include "engine/graphics/clipping_node.h"
#include "engine/graphics/progress_timer.h"
#include "game/events/activity_reward_dialog.h"
#include "game/events/event_pictures.h"
#include "game/events/reward_track_rules.h"
#include "game/events/springtime_manager.h"
#include "game/events/springtime_rank_dialog.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/songs/song_manger.h"
#include "game/ui/layout.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

using reward_track::perPage;

constexpr float trackGap = 625; // below the window's top
constexpr float slideDistance = 480;
constexpr float slideSeconds = 0.5f;
// There must be one share for each slot of a page. If perPage grew without new entries here, the
// missing shares would be 0 and those icons would stand at the bar's left end.
constexpr float slotShares[perPage] = {0.2f, 0.58f, 0.96f}; // of the bar, where each icon's right edge stands
constexpr float iconRise = 38;
constexpr float buttonDrop = 75;
constexpr float tipSeconds = 3;
constexpr char trackName[] = "mRewardBg";
constexpr char clipName[] = "clipper";
constexpr char barName[] = "mBarNode";
constexpr char oldBarName[] = "mRewardBarBgOld";
constexpr char tipName[] = "mRewardTipBgLayer";
constexpr Colour receivedColour{109, 175, 67};
constexpr Colour lockedColour{5, 76, 0};
constexpr Colour claimColour{131, 45, 0};
constexpr Colour tipColour{87, 131, 204};

// Copies the needed amount and the received flag of each reward into plain steps, in reward order.
// The page and fill calculations work on this list, so an index into it is also an index for
// getReward.
std::vector<reward_track::Step> stepsOf(SpringtimeManager& event)
{
    std::vector<reward_track::Step> steps;
    for (int i = 0; i < event.getRewardCount(); ++i)
        steps.push_back({event.getReward(i)->getNumber(), event.getReward(i)->getIsReward()});
    return steps;
}

// On a bar 500 wide the icons' right edges stand at x 100, 290 and 480. The old and the new page
// both use this, so their icons line up during the slide.
Vec2 iconPlace(const Node& bar, int slot)
{
    return {slotShares[slot] * bar.getWidth(), bar.getHeight() / 2 + iconRise};
}

/// The button of a received reward.
Node* receivedButton()
{
    Sprite* button = kvo_CreateSprite(eventPicture("/btn5_sy_bt_4.png"));
    place(*button, keyLabel("button_received", 22), {.at = centre(*button), .maxWidth = 85});
    return button;
}

} // namespace

// Removes the old track and builds it again, so it can be called whenever goods or claims may have
// changed. After a page change the new page waits off to the right until updateRewardPos runs.
void SpringtimeRankDialog::createReward()
{
    removeChildByName(trackName);
    const Size window = windowSize();
    Node& track = *place(*this, kvo_CreateSprite(eventPicture("/bg9.png")),
                         {.at = {window.width / 2, window.height - trackGap}, .depth = 10, .name = trackName});
    place(track, kvo_CreateSprite(eventPicture("/music_ic_mark_sd.png")),
          {.at = centre(track) + Vec2{-262, -2}, .scale = 0.95f});
    // The clipping shape is 500 wide and centred on the node's origin, so x -250 to 250 is
    // visible. The bar node rests at -250, its left edge; pages beyond either side are cut off,
    // which is what makes the slide look like turning a page.
    auto* clipper = place(track, make<ClippingNode>(kvo_CreateScale9Sprite("rank/bar5.png", {500, 156}), 0.05f),
                          {.at = centre(track) + Vec2{70, -3}, .name = clipName});
    Node& barNode = *place(*clipper, make<Node>(), {.at = {-250, 0}, .name = barName});
    Node& bar = *place(barNode, kvo_CreateSprite(eventPicture("/bar7.png")), {.at = {}, .anchor = Anchor::MiddleLeft});
    auto* fill = place(barNode, make<ProgressTimer>(eventPicture("/bar8.png"), ProgressTimer::Kind::Bar),
                       {.at = bar.getPosition() + Vec2{-4, 0}, .anchor = Anchor::MiddleLeft});

    SpringtimeManager& event = *SpringtimeManager::getInstance();
    const std::vector<reward_track::Step> steps = stepsOf(event);
    const int page = reward_track::pageToShow(steps);
    // A page of -1 means that no track has been shown yet, so the first build appears in place.
    // Later, only a move to a higher page prepares a slide: the bar node goes from -250 to 230,
    // almost wholly outside the clipping shape, and the finished page is attached to its left.
    if (mRewardPage != -1 && page > mRewardPage) {
        barNode.setPositionX(barNode.getPositionX() + slideDistance);
        addOldRewardPage(barNode, mRewardPage);
    }
    // Stored after the comparison above, which needs the earlier page. A second rebuild on the
    // same page therefore finds no change and puts the bar straight at its resting position.
    mRewardPage = page;
    // Reward indices run on across pages: with three slots, page 1 holds rewards 3, 4 and 5. If
    // there are five rewards, the last slot of that page has no step and stays empty.
    for (int slot = 0; slot < perPage; ++slot)
        if (page * perPage + slot < std::ssize(steps)) addRewardStep(bar, page * perPage + slot, slot);
    fill->setPercentage(reward_track::fillPercent(steps, page, event.getCollectGoods()));
}

// Draws the page being left behind, purely for the slide. Its bar is a full picture and its steps
// all carry the received button without a look at their state, and nothing on it reacts to taps.
// As a child of the bar node it moves along with the new page.
void SpringtimeRankDialog::addOldRewardPage(Node& barNode, int page)
{
    Node& old = *place(barNode, kvo_CreateSprite(eventPicture("/bar7.png")),
                       {.at = {-slideDistance + 15, 0}, .anchor = Anchor::MiddleLeft, .name = oldBarName});
    place(old, kvo_CreateSprite(eventPicture("/bar8.png")), {.at = centre(old)});
    SpringtimeManager& event = *SpringtimeManager::getInstance();
    for (int slot = 0; slot < perPage; ++slot) {
        // The last page may have fewer rewards than slots, so a slot without one is skipped.
        const VAReward* reward = event.getReward(page * perPage + slot);
        if (!reward) continue;
        Node& icon = *place(old, kvo_CreateSprite(reward->getIconBoxStr()),
                            {.at = iconPlace(old, slot), .anchor = Anchor::MiddleRight});
        place(icon, receivedButton(), {.at = centre(icon) + Vec2{0, -buttonDrop}});
    }
}

// Adds one reward to the bar: index is its number in the whole event, slot its position on the
// page. Both callbacks keep the index and not the reward, which is looked up again on a tap.
void SpringtimeRankDialog::addRewardStep(Node& bar, int index, int slot)
{
    const VAReward& reward = *SpringtimeManager::getInstance()->getReward(index);
    MySprite& icon = *place(bar,
                            kvo_CreateMySprite(reward.getIconBoxStr(),
                                               [this, index](MySprite* tapped) {
                                                   playSound(sfx::button);
                                                   addRewardTipBg(tapped->toWorld({tapped->getWidth() / 2, 0}), index);
                                               }),
                            {.at = iconPlace(bar, slot), .anchor = Anchor::MiddleRight});
    // The bubble has entries for coins, diamonds, banners and pictures but none for a song, so an
    // icon that stands for a song does not open it.
    icon.setEnabled(reward.getSongId() == 0);
    const Vec2 below = centre(icon) + Vec2{0, -buttonDrop};
    const int goods = SpringtimeManager::getInstance()->getCollectGoods();
    switch (reward_track::buttonState({reward.getNumber(), reward.getIsReward()}, goods)) {
    case reward_track::ButtonState::Received:
        place(icon, receivedButton(), {.at = below, .colour = receivedColour});
        break;
    case reward_track::ButtonState::Locked: {
        // The locked button is there to show the amount of goods the step needs; it is disabled
        // and its callback is empty.
        MySprite* button = place(icon, kvo_CreateMySprite(eventPicture("/btn5_sy_bt_3.png"), [] {}), {.at = below});
        button->setEnabled(false);
        place(*button, textLabel(std::to_string(reward.getNumber()), 24),
              {.at = centre(*button), .colour = lockedColour, .maxWidth = 85});
        break;
    }
    case reward_track::ButtonState::Claimable: {
        MySprite* button = place(icon,
                                 kvo_CreateMySprite(eventPicture("/btn5_sy_bt_2.png"),
                                                    [this, index] {
                                                        playSound(sfx::menuClick);
                                                        onRewardCallback(index);
                                                    }),
                                 {.at = below, .name = "claimBtn"});
        place(*button, keyLabel("claim", 24), {.at = centre(*button), .colour = claimColour, .maxWidth = 85});
        place(*button, kvo_CreateSprite("itemBanners/sy_dot.png"), {.at = perVec(*button, 0.9f, 0.75f), .depth = 55});
        break;
    }
    }
}

// The reward number counts from 0, so the first step is reported as "0". The track is rebuilt
// after the dialog's initView, so that its buttons and page follow the reward states as they are
// by then.
void SpringtimeRankDialog::onRewardCallback(int reward)
{
    FirebaseAnalyticsService::getInstance()->trackSingleEvent("Event_2024Springtime_Reward_Collect", "reward",
                                                              std::to_string(reward));
    place(*this, make<ActivityRewardDialog>(), {.depth = 1000})->initView(rewardSource::eventProgress, reward);
    createReward();
}

// Plays the slide that createReward prepared. The old page exists only after a page change, so
// otherwise the lookup ends in null and nothing moves. Call it once for each prepared slide: while
// the old page is still there, another call would start a second move.
void SpringtimeRankDialog::updateRewardPos()
{
    Node* track = getChildByName(trackName);
    Node* clipper = track ? track->getChildByName(clipName) : nullptr;
    Node* barNode = clipper ? clipper->getChildByName(barName) : nullptr;
    Node* old = barNode ? barNode->getChildByName(oldBarName) : nullptr;
    if (!old) return;
    // The old page is removed after the same half second that the move takes, when it has left the
    // visible part. The move by -480 undoes the shift made in createReward and brings the bar node
    // from 230 back to -250.
    old->runAction(act::sequence({act::delay(slideSeconds), act::removeSelf()}));
    barNode->runAction(act::moveBy(slideSeconds, {-slideDistance, 0}));
}

// Replaces an open bubble at once, so tapping another icon moves it there. The timer runs on the
// layer that holds the bubble, and removing an earlier layer takes its timer along, so each new
// bubble gets its full three seconds.
void SpringtimeRankDialog::addRewardTipBg(Vec2 point, int reward)
{
    removeChildByName(tipName);
    Node& layer = addTipLayer(tipName);
    layer.runAction(act::sequence({act::delay(tipSeconds), act::removeSelf()}));
    Node& tip = *place(layer, kvo_CreateSprite(eventPicture("/rewardicon.png")),
                       {.at = point + Vec2{0, 65}, .anchor = Anchor::BottomCentre, .name = "mTipBg"});
    const VAReward* row = SpringtimeManager::getInstance()->getReward(reward);
    if (!row) return;
    const int gold = row->getRewardGold();
    const int diamonds = row->getRewardDiamond();
    const auto addAmount = [&](std::string_view icon, int amount, float x, float iconY) {
        place(tip, kvo_CreateSprite(icon), {.at = perVec(tip, x, iconY), .scale = 0.6f});
        place(tip, textLabel(std::to_string(amount), 24), {.at = perVec(tip, x, 0.34f), .colour = tipColour});
    };
    // Coins and diamonds share the width when both are given, at 0.3 and 0.7 of it; a single kind
    // goes to the middle. A reward of 50 coins and no diamonds puts the coin at 0.5.
    if (gold > 0) addAmount("gameOver/H_js_icon_1.png", gold, diamonds != 0 ? 0.3f : 0.5f, 0.72f);
    if (diamonds > 0) addAmount("gameOver/H_js_icon_2.png", diamonds, gold != 0 ? 0.7f : 0.5f, 0.71f);
    if (row->getBannerId() != 0)
        place(tip, kvo_CreateSprite(eventPicture(fmt::format("/banner_{}.png", row->getBannerId()))),
              {.at = centre(tip) + Vec2{0, 8}});
    if (row->getPictureId() != 0) {
        Node* picture = place(tip, kvo_CreateSprite(fmt::format("profile/{}.png", row->getPictureId())),
                              {.at = centre(tip) + Vec2{0, 8}});
        // Brings the picture to a height of 60 whatever its own size: one 120 high is scaled by
        // 0.5. The test avoids dividing by zero for a picture without a height.
        if (picture->getHeight() > 0) picture->setScale(60 / picture->getHeight());
    }
}

} // namespace kestrune
