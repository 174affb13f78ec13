/*
 * Decides which page of rewards to open, how full the bar of a page is and what state a reward's
 * button has, working from the arguments alone, without stored state.
 */
#include "game/events/reward_track_rules.h"

#include <algorithm>

namespace kestrune::reward_track {

int pageToShow(const std::vector<Step>& steps)
{
    // With the first open reward at position 4, the page is 4 / 3 = 1.
    const auto open = std::ranges::find(steps, false, &Step::received);
    if (open != steps.end()) return static_cast<int>(open - steps.begin()) / perPage;
    return steps.empty() ? 0 : (static_cast<int>(steps.size()) - 1) / perPage;
}

float fillPercent(const std::vector<Step>& steps, int page, int goods)
{
    constexpr float shares[perPage] = {0.2f, 0.4f, 0.4f};
    // With targets 10, 30 and 60, 20 goods on page 0 pass the first (0.2) and come half way to the
    // second (0.4 * (1 - 10 / 20) = 0.2), which gives 40.
    const int first = page * perPage;
    int previous = first > 0 && first - 1 < std::ssize(steps) ? steps[first - 1].target : 0;
    float fill = 0;
    for (int k = 0; k < perPage && first + k < std::ssize(steps); ++k) {
        const int target = steps[first + k].target;
        if (goods >= target) {
            fill += shares[k];
            previous = target;
            continue;
        }
        // Goods can fall below a target already passed, when a check takes implausible ones back.
        if (target > previous) fill += shares[k] * (1 - static_cast<float>(target - goods) / (target - previous));
        break;
    }
    // Goods below the last target of the page before make the sum negative; the bar then reads as
    // empty.
    return std::clamp(100 * fill, 0.0f, 100.0f);
}

ButtonState buttonState(const Step& step, int goods)
{
    if (step.received) return ButtonState::Received;
    return goods < step.target ? ButtonState::Locked : ButtonState::Claimable;
}

} // namespace kestrune::reward_track
