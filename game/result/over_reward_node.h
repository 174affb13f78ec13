#pragma once

#include "game/result/result_wheel.h"

#include <optional>

namespace kestrune {

class Armature;

enum class OverRewardKind { Gift, Box, Wheel };

/// The kind for a roll from 1 to 10.
OverRewardKind overRewardKindFor(int roll);

/// The result screen's bonus for a video: a gift of coins, a box of diamonds or a wheel. It pays once and goes.
class OverRewardNode : public Node {
public:
    static OverRewardNode* create(OverRewardKind kind) { return make<OverRewardNode>(kind); }
    explicit OverRewardNode(OverRewardKind kind) { setRewardype(kind); }
    bool init() override;

    KESTRUNE_PROPERTY(OverRewardKind, Rewardype);
    KESTRUNE_PROPERTY(int, RewarCoinCount); ///< in the gift
    KESTRUNE_PROPERTY(int, RewarDemoind);   ///< in the box

private:
    struct Prize {
        LOTTERY_REWARD_TYPE kind;
        int amount;
    };
    struct Parcel;

    // The offer, the gift and the box: over_reward_node.cpp
    void initView();
    void onExit() override;
    const Parcel& parcel() const;
    void addOffer(std::string_view picture, std::string_view name);
    void addParcel();
    void addBubble();
    void updateLabel();
    void onClickRewardNode();
    void onVideoWatched();
    void openParcel();
    void createTitle();
    void payParcel();
    /// Flies the prize in from a node's middle. False when there is nothing to pay.
    bool pay(const Node& from, std::function<void()> onLanded = {});
    static Node* fadeInLate(Node* node);

    // The wheel: over_reward_node_wheel.cpp
    void addPreviewWheel();
    void createZhuanPan();
    const WheelSector& getRewordData();
    void updateOne(float seconds);
    void updateGetReward();
    void updateCallBack();

    Weak<MySprite> mOffer; ///< the gift, the box or the small wheel
    Weak<Armature> mArmature;
    Node* mWheel = nullptr;
    Node* mDisc = nullptr;
    Node* mHighlight = nullptr;
    std::optional<WheelSpin> mSpin;
    std::optional<Prize> mOwed; ///< from the end of the video until the fly-in takes it over
    bool mClickable = true;
    Subscriptions mSubscriptions;
};

} // namespace kestrune
