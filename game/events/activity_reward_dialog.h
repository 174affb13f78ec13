#pragma once

#include "game/ui/dialog.h"

#include <optional>
#include <string_view>

namespace kestrune {

/// Who hands a reward to the pop-up, and so what its index means.
namespace rewardSource {
inline constexpr std::string_view eventProgress = "Springtime";  ///< a place in the progress table
inline constexpr std::string_view eventRank = "Springtime_Rank"; ///< a place in the rank table
inline constexpr std::string_view passCard = "PC";               ///< the index of a pass-card row
inline constexpr std::string_view passCardCoins = "PC_G";        ///< an amount
inline constexpr std::string_view passCardDiamonds = "PC_D";     ///< an amount
inline constexpr std::string_view dailyChallenge = "DailyChallenge";
} // namespace rewardSource

/// What one row of a reward table gives; 0 is nothing.
struct RewardBundle {
    /// A locked song, chosen when it is given. The coins and diamonds are then given only if none is left.
    static constexpr int anySong = -1;

    int rewardGold = 0;
    int rewardDiamond = 0;
    int bannerId = 0;
    int pictureId = 0;
    int songId = 0;
    int skinId = 0;
    int headBgId = 0;
    int removeAd = 0;
};

/// The saved flag of an event's progress reward that has been claimed. The activity's tag is the server's text, used
/// as it stands, even when empty; with no activity (none) it is that of the first event.
std::string eventClaimKey(std::optional<std::string_view> activityTag, int index);

/// The full-screen pop-up that grants and shows a reward of the event, the pass card or the daily challenge.
/// Add it to its page, then call `initView`. Any tap closes it.
class ActivityRewardDialog : public Layer {
public:
    void initView(std::string_view source, int index);

private:
    void onExit() override;
    void creditCurrencies() const;
    void openUiAtc1();
    void addArticlesReward();
    Node& addArticle(std::string_view picture, std::string_view caption, float captionGap);
    void giveSong();
    void giveSkin();
    void addNumericalReward();
    void onCloseDialog();
    void updateAddCoin() const;

    RewardBundle mReward;
    bool mIsChallenge = false;
    Vec2 mNextPlace;
};

} // namespace kestrune
