#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

enum class LOTTERY_REWARD_TYPE { Diamond = 1, Gold = 2, Custom = 3, PassScore = 4 };

/// The reward fly-in: icons fly to the top bar while touches are blocked, and the last to land pays the amount.
/// One that leaves the scene early pays then, without its finish callback. Screens call `flyIn`, below.
class CollectRewardDialog : public NinePNGBaseDialog {
public:
    static CollectRewardDialog* create(LOTTERY_REWARD_TYPE kind, int amount, Vec2 start);

    KESTRUNE_PROPERTY(LOTTERY_REWARD_TYPE, RewardType);
    KESTRUNE_PROPERTY(int, RewardCount);
    KESTRUNE_PROPERTY(bool, HasBgMarsk, true);           ///< for the owner; there is no backdrop either way
    KESTRUNE_PROPERTY(bool, NeedSaveRewardResult, true); ///< false when the owner credits the amount itself
    KESTRUNE_PROPERTY(Vec2, InitPos);
    KESTRUNE_PROPERTY(Vec2, EndPos, windowCentre() + Vec2{0, -560}); ///< the target of the custom kind
    KESTRUNE_PROPERTY(bool, NeedShowTopBar);                         ///< slides in a top bar of its own
    KESTRUNE_PROPERTY(float, DelayTimes);                            ///< seconds until the first icon
    KESTRUNE_PROPERTY(std::string, RewardStr);                       ///< the reason, for analytics
    KESTRUNE_PROPERTY(Callback, FinishCallback);

    /// Credits the amount if that is asked for, and announces it. Only the first call does anything.
    void payOut();

private:
    void initView() override;
    void onExit() override;
    void addTopBar();
    Vec2 target() const;
    void onFinished();
    void onDelayFinished();

    Node* mTopBar = nullptr;
    bool mPaid = false;
};

/// The reason under which a reward is recorded: all but purchases, exchanges and videos count as "free".
std::string_view recordedReason(std::string_view reason);

struct FlyIn {
    Vec2 from = windowCentre(); ///< in the window
    std::string reason;
    bool credit = true; ///< false only shows and announces an amount that is credited elsewhere
    int depth = 1000;
    /// Runs after the credit. The fly-in may outlive its caller: wrap it in `whileAlive`.
    std::function<void()> onLanded;
};

/// Flies a reward to the top bar of the running scene:
///
///     flyInCoins(100, {.from = button->getWorldBox().centre(), .reason = "ad"});
void flyIn(LOTTERY_REWARD_TYPE kind, int amount, const FlyIn& options = {});
inline void flyInCoins(int amount, const FlyIn& options = {})
{
    flyIn(LOTTERY_REWARD_TYPE::Gold, amount, options);
}
inline void flyInDiamonds(int amount, const FlyIn& options = {})
{
    flyIn(LOTTERY_REWARD_TYPE::Diamond, amount, options);
}

} // namespace kestrune
