#include "game/events/pass_card_rules.h"

#include "game/events/goods_rules.h"

namespace kestrune::pass_card {

int lastThreshold(const std::vector<PCReward>& rows)
{
    return rows.empty() ? 0 : rows.back().getNumber();
}

Counts commit(Counts counts, const std::vector<PCReward>& rows)
{
    if (counts.total == counts.committed) return counts;
    if (!isPlausibleGrowth(counts.total, counts.committed, counts.added)) {
        counts.total = counts.committed;
    } else {
        counts.committed = counts.total;
        if (counts.bankOpen) counts.bank = saturatingAdd(counts.bank, counts.added);
    }
    counts.added = 0;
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
    const int steps = total < last ? 0 : (total - last) / notesPerDraw;
    return saturate(std::int64_t{last} + std::int64_t{steps + 1} * notesPerDraw);
}

int level(int total, const std::vector<PCReward>& rows)
{
    std::vector<int> levels;
    for (const PCReward& row : rows)
        if (levels.empty() || row.getNumber() > levels.back()) levels.push_back(row.getNumber());
    if (levels.empty()) return 0;
    int reached = 0;
    for (const int threshold : levels)
        reached += threshold <= total;
    if (total >= levels.back()) reached += (total - levels.back()) / notesPerDraw;
    return reached;
}

int drawsAvailable(int bank)
{
    return bank < notesPerDraw ? 0 : (bank - notesPerDraw) / notesPerDraw + 1;
}

int drawKind(int drawsTaken)
{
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

} // namespace kestrune::pass_card
