/*
 * Gives diamonds for watching videos, in steps that each ask for a number of videos. The
 * constructor adds one cell per step, and the step's tag leads to its entry in diamondLadder, its
 * button and its count in the game state. A tap starts a video if the step still wants one; a
 * rewarded video is counted, pays out if it completes the step, and refreshes the label.
 */
#include "game/shop/store_diamond_ladder.h"

#include "game/platform/watch_video.h"
#include "game/result/collect_reward_dialog.h"
#include "game/state/game_data.h"
#include "game/ui/prompts.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

constexpr float tapGuardSeconds = 0.25f;
constexpr float titleHeight = 70;
constexpr float stepSpacing = 220;
constexpr Colour titleColour{226, 246, 255};
constexpr Colour amountColour{246, 244, 249};
constexpr Colour progressColour{255, 255, 255};

} // namespace

const DiamondLadderStep* diamondLadderStep(int tag)
{
    // Tags count from 1, so tag 1 reads entry 0; tags below 1 or past the end give null.
    if (tag < 1 || tag > std::ssize(diamondLadder)) return nullptr;
    return &diamondLadder[tag - 1];
}

bool diamondLadderWantsVideo(int tag, int watched)
{
    const DiamondLadderStep* step = diamondLadderStep(tag);
    // For a step of 3 videos, counts 0 to 2 want another and 3 does not; an unknown tag wants
    // none.
    return step && watched < step->videos;
}

StoreShopingDiamondNodeNew::StoreShopingDiamondNodeNew()
{
    const Size cell = kvo_CreateSprite("showSkin/disekuang.png")->getContentSize();
    setContentSize({windowSize().width, cell.height + titleHeight});
    place(*this, keyLabel("Get_Diamond", 34),
          {.at = perVec(*this, 0.5f, 1) - Vec2{0, titleHeight / 2}, .colour = titleColour, .maxWidth = 420});
    // Tag 2 lands in the middle, with tag 1 220 points to its left and tag 3 as far to its right.
    for (int tag = 1; tag <= std::ssize(diamondLadder); ++tag)
        addStep(tag, getWidth() / 2 + static_cast<float>(tag - 2) * stepSpacing);
}

void StoreShopingDiamondNodeNew::addStep(int tag, float x)
{
    const DiamondLadderStep& step = *diamondLadderStep(tag);
    Sprite& cell = *place(*this, kvo_CreateSprite("showSkin/disekuang.png"), {.at = {x, 0}, .anchor = {0.5f, 0}});
    place(cell, kvo_CreateSprite(fmt::format("storeDialog/buy_diamond_{}.png", tag)),
          {.at = perVec(cell, 0.5f, 0.64f)});
    place(cell, textLabel(fmt::format("+{}", step.diamonds), 30),
          {.at = perVec(cell, 0.5f, 0.36f), .colour = amountColour});
    MySprite& button =
        *place(cell, kvo_CreateMySprite("showSkin/shopping/cuxiao_video.png", [this, tag] { onClick(tag); }),
               {.at = perVec(cell, 0.5f, 0.14f), .name = "mVideoBtn", .tag = tag});
    mButtons[tag - 1] = &button;
    place(button, kvo_CreateSprite("showSkin/shopping/video_s.png"),
          {.at = centre(button) - Vec2{8, 0}, .anchor = Anchor::MiddleRight});
    place(button, textLabel("", 26),
          {.at = centre(button), .anchor = Anchor::MiddleLeft, .name = "mShowVideo", .colour = progressColour});
    // This needs the button in mButtons and its label in place, as it fills in the text left empty
    // above.
    showProgress(tag);
}

void StoreShopingDiamondNodeNew::showProgress(int tag)
{
    const DiamondLadderStep* step = diamondLadderStep(tag);
    if (!step) return;
    Node* button = mButtons[tag - 1];
    // The cap keeps a stored count of 5 on a step of 3 from showing as (5/3).
    const int watched = std::min(gameData().getGetDiamondByShowVideoCount(tag), step->videos);
    button->getChildByName<MySelfLabelTTF>("mShowVideo")->updateView(fmt::format("({}/{})", watched, step->videos));
}

void StoreShopingDiamondNodeNew::onClick(int tag)
{
    // One flag serves all the buttons: for a quarter of a second after a tap, a tap on another
    // step is ignored too.
    if (std::exchange(mTapsGuarded, true)) return;
    after(*this, tapGuardSeconds, [this] { mTapsGuarded = false; });
    const bool started = diamondLadderWantsVideo(tag, gameData().getGetDiamondByShowVideoCount(tag)) &&
                         watchVideo(*this, "diamond", "diamond", [this, tag](VideoOutcome outcome) {
                             if (outcome == VideoOutcome::Rewarded) onVideoWatched(tag);
                         });
    if (!started) addToast(*runningScene(), Toast::DiamondVideosUsedUp);
}

void StoreShopingDiamondNodeNew::onVideoWatched(int tag)
{
    GameData& data = gameData();
    data.setGetDiamondByShowVideoCount(tag);
    const DiamondLadderStep& step = *diamondLadderStep(tag);
    // Equality ties the payout to the video that completes the step: with 3 asked, counts 1 and 2
    // pay nothing, and a count past 3 would not pay again.
    if (data.getGetDiamondByShowVideoCount(tag) == step.videos) {
        flyInDiamonds(step.diamonds, {.from = mButtons[tag - 1]->getWorldBox().centre(), .reason = "ad"});
    }
    showProgress(tag);
}

} // namespace kestrune
