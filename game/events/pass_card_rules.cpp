/*
 * Works out the pass card's numbers and choices from the values passed in, without saved state or
 * screen access. Songs' notes go through commit, which accepts or rolls back the total and fills
 * the endless bank; the threshold and level functions read that total against the rows, and the
 * draw functions turn the bank into prizes. The rest decide what a row's button does, what its
 * icon names and where the track opens.
 */
#include "game/events/pass_card_rules.h"

#include "game/events/goods_rules.h"
#include "game/state/calendar.h"

#include <algorithm>

namespace kestrune::pass_card {

int lastThreshold(const std::vector<PCReward>& rows)
{
    return rows.empty() ? 0 : rows.back().getNumber();
}

Counts commit(Counts counts, const std::vector<PCReward>& rows)
{
    if (counts.total == counts.committed) return counts;
    // Growth that the songs' notes don't explain is undone by going back to the committed total.
    // `added` is dropped in both cases, so the same notes can't explain a later growth.
    if (!isPlausibleGrowth(counts.total, counts.committed, counts.added)) {
        counts.total = counts.committed;
    } else {
        counts.committed = counts.total;
        // Tests the flag as it was on entry. The commit that opens the bank is credited below
        // instead, with just the notes past the last row, so nothing is counted twice.
        if (counts.bankOpen) counts.bank = saturatingAdd(counts.bank, counts.added);
    }
    counts.added = 0;
    // With a last row of 5000 and an accepted growth from 4800 to 5300, the bank opens holding
    // 300, not 500. Without rows the threshold is 0 and the whole total goes in.
    if (!counts.bankOpen && counts.total >= lastThreshold(rows)) {
        counts.bankOpen = true;
        counts.bank = counts.total - lastThreshold(rows);
    }
    return counts;
}

int nextThreshold(int total, const std::vector<PCReward>& rows)
{
    for (const PCReward& row : rows)
        if (row.getNumber() > total) return row.getNumber();
    const int last = lastThreshold(rows);
    // The result stays strictly above the total: with a last row of 5000, a total of 6000 gives
    // one step and 7000 as the next threshold. The sum is made in 64 bits and then saturated.
    const int steps = total < last ? 0 : (total - last) / notesPerDraw;
    return saturate(std::int64_t{last} + std::int64_t{steps + 1} * notesPerDraw);
}

std::vector<int> levelThresholds(const std::vector<PCReward>& rows)
{
    std::vector<int> levels;
    // Rows sharing a number, such as a free and a premium one, make one level. Numbers 100, 100,
    // 300, 200 give 100 and 300.
    for (const PCReward& row : rows)
        if (levels.empty() || row.getNumber() > levels.back()) levels.push_back(row.getNumber());
    return levels;
}

int level(int total, const std::vector<PCReward>& rows)
{
    const std::vector<int> levels = levelThresholds(rows);
    if (levels.empty()) return 0;
    int reached = 0;
    for (const int threshold : levels)
        reached += threshold <= total;
    if (total >= levels.back()) reached += (total - levels.back()) / notesPerDraw;
    return reached;
}

int drawsAvailable(int bank)
{
    // A bank of 2500 holds 1500 / 1000 + 1 = 2 draws; a negative bank holds none.
    return bank < notesPerDraw ? 0 : (bank - notesPerDraw) / notesPerDraw + 1;
}

int drawKind(int drawsTaken)
{
    // The remainder of a negative count is negative in C++, so it is raised to kind 0.
    return std::max(drawsTaken % 3, 0);
}

int rollRange(int kind)
{
    return kind == 0 ? 10 : 1;
}

Draw drawOf(int kind, int roll)
{
    switch (kind) {
    case 0: return roll > 2 ? Draw{.gold = 50} : Draw{.diamonds = 1};
    case 1: return roll == 0 ? Draw{.gold = 150} : Draw{.diamonds = 2};
    default: return roll == 1 ? Draw{.diamonds = 3} : Draw{.gold = 250};
    }
}

int secondsLeft(int seasonEnd, int now)
{
    if (now <= 0) return 0;
    // Subtracting in 64 bits can't overflow, and as `now` is positive here, the result fits an int
    // again.
    return static_cast<int>(std::max(std::int64_t{seasonEnd} - now, std::int64_t{0}));
}

std::string timeLeftText(int seconds)
{
    return daysHoursText(seconds);
}

RowTap freeRowTap(bool reached)
{
    return reached ? RowTap::Claim : RowTap::NotYet;
}

RowTap premiumRowTap(bool reached, bool owned)
{
    // Ownership comes first: without the card, even a row not yet reached offers the purchase.
    if (!owned) return RowTap::Buy;
    return reached ? RowTap::Claim : RowTap::NotYet;
}

Prize prizeOf(const RewardBundle& reward)
{
    // The order decides for a row with several rewards: one with both gold and a song is shown as
    // coins.
    const std::pair<int, Prize> order[] = {{reward.rewardGold, Prize::Coins}, {reward.rewardDiamond, Prize::Diamonds},
                                           {reward.bannerId, Prize::Banner},  {reward.pictureId, Prize::Picture},
                                           {reward.songId, Prize::Song},      {reward.skinId, Prize::Skin},
                                           {reward.headBgId, Prize::Frame},   {reward.removeAd, Prize::RemoveAds}};
    for (const auto& [amount, prize] : order)
        if (amount != 0) return prize;
    return Prize::Nothing;
}

TrackScroll trackScroll(int level, float viewHeight, float contentHeight, float windowHeight)
{
    constexpr float rowPitch = 200;
    constexpr float highest = 100; // the bank's top edge in sight
    constexpr float fastest = 0.75f;
    constexpr float slowest = 3;
    const float top = viewHeight - contentHeight;
    // With a view of 800 and content of 2300, `top` is -1500 and level 5 gives 3 * 200 - 1500 =
    // -900. The inner min keeps the lower bound from passing the upper one when the content is
    // much shorter than the view, as std::clamp requires.
    const float offset = std::clamp(static_cast<float>(level - 2) * rowPitch + top, std::min(top, highest), highest);
    return {offset, std::clamp(offset / windowHeight, fastest, slowest)};
}

} // namespace kestrune::pass_card
