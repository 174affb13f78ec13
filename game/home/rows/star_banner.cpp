/*
 * Draws a banner with the stars won in its scene group, a progress bar and a slot for each gift,
 * one gift for every five stars. Which gifts are taken is kept in the record's reward list, a
 * comma-separated string with 0 for a gift still open. starGifts combines that list with the star
 * count, and only a Ready gift becomes a box that can be tapped. The tap opens the gift, saves the
 * list that withGiftTaken returns and sends two notices.
 */
#include "game/home/rows/star_banner.h"

#include "game/home/rows/row_dialogs.h"
#include "game/home/rows/row_style.h"
#include "game/songs/song_record_manager.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/state/text.h"
#include "game/ui/progress_bar.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr Colour numberColour{28, 191, 253};

struct Sparkle {
    Vec2 at; ///< in fractions of the box
    int depth;
    float rotation;
    // The order of one round: wait, grow to peak, hold for 0.1 seconds, change to the last scale
    // while fading, then rest. The three rounds below take 4.4, 3.3 and 4 seconds, so the sparkles
    // drift out of step.
    float wait, peak, growSeconds, last, fadeSeconds, rest;
};

constexpr Sparkle sparkles[] = {
    {{0.1f, 0.45f}, 55, 23, 2, 0.6f, 0.85f, 0.4f, 0.35f, 1.1f},
    {{0.85f, 0.55f}, 55, 0, 0.5f, 1, 0.45f, 0.4f, 0.15f, 2.1f},
    {{0.65f, 0.1f}, 41, 45, 1.5f, 1.3f, 0.65f, 0.8f, 0.25f, 1.5f},
};

void addSparkle(Node& box, const Sparkle& sparkle)
{
    using namespace act;
    // Scale 0 hides the sparkle during its first wait, before any fade has run. Later rounds grow
    // from the last scale instead, unseen at first because of the fade-out.
    place(box, kvo_CreateSprite("itemBanners/sy_shan.png"),
          {.at = perVec(box, sparkle.at.x, sparkle.at.y),
           .depth = sparkle.depth,
           .scale = 0,
           .rotation = sparkle.rotation})
        ->runAction(loop(
            {delay(sparkle.wait), together({scaleTo(sparkle.growSeconds, sparkle.peak), fadeIn(sparkle.growSeconds)}),
             delay(0.1f), together({scaleTo(sparkle.fadeSeconds, sparkle.last), fadeOut(sparkle.fadeSeconds)}),
             delay(sparkle.rest)}));
}

void clickBox(SongRecordModel& banner, int gift)
{
    openStarGift();
    // The list is read at the tap, so gifts taken since the box was made stay taken.
    SongRecordManager::getInstance()->saveBannerRewardList(banner.getID(),
                                                           withGiftTaken(banner.getBannerRewardList(), gift));
    notifyBool(notice::updateLevelView, true);
    notifyBool(notice::gotoDot, false);
}

Node* makeGiftBox(SongRecordModel& banner, int gift)
{
    using namespace act;
    // The box keeps a reference to the record, which therefore has to live as long as the box.
    Node* box = rowButton("itemBanners/sy_l.png", [&banner, gift] { clickBox(banner, gift); });
    box->setTag(gift);
    place(*box, kvo_CreateSprite("itemBanners/sy_dot.png"), {.at = perVec(*box, 0.85f, 0.75f), .depth = 55});
    for (const Sparkle& sparkle : sparkles)
        addSparkle(*box, sparkle);
    // One round takes 3.1 seconds and turns back to 0 at its end, so the next one starts without a
    // jump.
    box->runAction(loop(
        {delay(1), rotateTo(0.15f, 10), rotateTo(0.15f, -10), rotateTo(0.15f, 10), rotateTo(0.15f, 0), delay(1.5f)}));
    return box;
}

void addGiftSlot(Node& bar, SongRecordModel& banner, int gift, StarGift state)
{
    // The cast avoids integer division, which would give 0 for the first four gifts. Gift 1 has a
    // share of 0.2 and lands at -0.3 of the bar's width; gift 5 lands at 0.5, the right end.
    const float share = static_cast<float>(gift) / starGiftCount;
    const Vec2 mark = perVec(bar, share - 0.5f, 0.5f) + Vec2{-10, 0}; // the bar is drawn around its origin
    const bool ready = state == StarGift::Ready;
    const char* marker = state == StarGift::Ahead ? "itemBanners/sy_lan.png" : "itemBanners/sy_hui.png";
    place(bar, ready ? makeGiftBox(banner, gift) : kvo_CreateSprite(marker), {.at = mark + Vec2{0, 53}, .depth = 55});
    place(bar, textLabel(std::to_string(gift * starsPerGift), 28),
          {.at = mark + Vec2{0, -30}, .depth = 66, .colour = numberColour});
    place(bar, kvo_CreateSprite(ready ? "itemBanners/sy_ldi.png" : "itemBanners/sy_huidi.png"),
          {.at = mark + Vec2{0, 43}, .depth = 40});
}

} // namespace

// With 12 stars and the list 1,0,0,0,0 the first gift is Taken, the second Ready at 10 stars, and
// the rest Ahead. An empty list gives no gifts, a short one fewer than five, and entries past the
// fifth are ignored.
std::vector<StarGift> starGifts(const std::string& rewardList, int starsWon)
{
    std::vector<StarGift> gifts;
    if (rewardList.empty()) return gifts;
    for (const std::string& entry : split(rewardList, ",")) {
        const int gift = static_cast<int>(gifts.size()) + 1;
        if (gift > starGiftCount) break;
        const bool reached = starsWon >= gift * starsPerGift;
        // The stars are tested first, so a gift not yet reached is Ahead whatever its entry says.
        // Once reached, any entry other than 0 counts as taken.
        gifts.push_back(!reached ? StarGift::Ahead : entry == "0" ? StarGift::Ready : StarGift::Taken);
    }
    return gifts;
}

std::string withGiftTaken(const std::string& rewardList, int gift)
{
    std::vector<std::string> entries = split(rewardList, ",");
    // Gifts count from 1 and entries from 0. A number outside the list marks nothing.
    if (gift >= 1 && gift <= std::ssize(entries)) entries[gift - 1] = "1";
    // Brings the result to exactly five entries: 1,0 with gift 2 taken becomes 1,1,0,0,0.
    entries.resize(starGiftCount, "0");
    std::string list;
    for (const std::string& entry : entries)
        list += entry + ",";
    // Drops the comma after the last entry. The list cannot be empty here, since five entries were
    // written.
    list.pop_back();
    return list;
}

// The goal is at most 25 stars, the place of the last gift. With 12 won and 60 on offer the bar
// stands at 48, between the second mark at 40 and the third at 60. More stars than the goal stay
// at 100, and nothing on offer gives 0 without a division.
float starBannerPercent(int starsWon, int starsOnOffer)
{
    const int goal = std::min(starsOnOffer, starGiftCount * starsPerGift);
    return goal > 0 ? std::min(100 * static_cast<float>(starsWon) / static_cast<float>(goal), 100.f) : 0;
}

// Each call adds new nodes and removes none, so it is meant for a background that has not been
// filled yet.
void fillStarBanner(Node& background, SongRecordModel& banner)
{
    const SongRecordManager& records = *SongRecordManager::getInstance();
    const int won = records.getCurSceneStarGetCount(banner.getIsSceneType());
    Node& star = *place(background, kvo_CreateSprite("itemBanners/sy_xx.png"),
                        {.at = perVec(background, 0.1f, 0.6f), .name = "mIcon"});
    place(star, textLabel(std::to_string(won), 28),
          {.at = perVec(star, 0.5f, 0), .name = "starCount", .colour = numberColour});

    auto& bar = *place(background, kvoUIProgressBar::create("itemBanners/sy_jdt2.png", "itemBanners/sy_jdt1.png"),
                       {.at = perVec(background, 0.55f, 0.35f), .name = "scoredProgressBar"});
    bar.setPercentage(starBannerPercent(won, records.getCurSceneStarAllCount(banner.getIsSceneType())));
    // Starts at 0 and is raised before use, so the slots are numbered from 1 as withGiftTaken
    // expects.
    for (int gift = 0; const StarGift state : starGifts(banner.getBannerRewardList(), won))
        addGiftSlot(bar, banner, ++gift, state);
}

} // namespace kestrune
