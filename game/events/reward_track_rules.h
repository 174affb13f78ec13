#pragma once

#include <vector>

// The event page's track of progress rewards: three to a page, on a bar that fills with the goods.
namespace kestrune::reward_track {

inline constexpr int perPage = 3;

struct Step {
    int target = 0; ///< goods
    bool received = false;
};

enum class ButtonState { Received, Locked, Claimable };

/// The first page with a reward still to receive; the last page when all are received; 0 without rewards.
int pageToShow(const std::vector<Step>& steps);
/// The bar's fill in percent, 0 to 100. Within a page the three rewards take 0.2, 0.4 and 0.4 of the bar; the
/// first one not reached fills its share by how far the goods have come from the reward before.
float fillPercent(const std::vector<Step>& steps, int page, int goods);
ButtonState buttonState(const Step& step, int goods);

} // namespace kestrune::reward_track
