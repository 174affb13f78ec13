#pragma once

#include <string>
#include <vector>

namespace kestrune {

class Node;
class SongRecordModel;

inline constexpr int starGiftCount = 5;
inline constexpr int starsPerGift = 5;

enum class StarGift { Ahead, Ready, Taken };

/// The gifts of a banner's reward list, in order, for the stars won in its scene group.
std::vector<StarGift> starGifts(const std::string& rewardList, int starsWon);
/// The list with that gift (1 to 5) taken.
std::string withGiftTaken(const std::string& rewardList, int gift);
float starBannerPercent(int starsWon, int starsOnOffer);

/// Puts the star count, the bar and the gifts on a banner's background.
void fillStarBanner(Node& background, SongRecordModel& banner);

} // namespace kestrune
