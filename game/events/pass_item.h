#pragma once

#include "game/events/battle_pass_rules.h"
#include "game/ui/layout.h"

namespace kestrune {

class MySprite;

/// One row of the pass screen: a level's free reward on the left of the line and its premium reward on the right,
/// each with its claim button; or, as the last row, the premium chest that opens again every 1000 notes.
class PassItem : public Node {
public:
    static PassItem* create(const battle_pass::PassInfo& info);
    explicit PassItem(const battle_pass::PassInfo& info);

    const battle_pass::PassInfo& getInfo() const { return mInfo; }
    void setInfo(const battle_pass::PassInfo& info) { mInfo = info; }
    /// Stretches the line to the row's height and centres the level badge on it.
    void updateLine(float height);

private:
    void initView();
    void addLevel();
    void addChestRow();
    void addColumnHeads(Node& freePlate, Node& premiumPlate);
    void createReward(Node& plate, bool free);
    void addRewardIcon(MySprite& button, const battle_pass::Reward& reward);
    void enable(MySprite& button, Node& plate, bool free);
    void markClaimed(MySprite& button, Node& plate);
    void onFreeReward(MySprite& button);
    void onPremiumReward(MySprite& button);
    bool getReward(bool premium);
    void onPay();
    int chestsLeft() const;

    battle_pass::PassInfo mInfo;
    int mLevel = 0; ///< reached
    int mChests = 0;
    bool mPremium = false;
    Node* mLine = nullptr;
    Node* mLineFill = nullptr;
    Node* mLevelBadge = nullptr;
    Label* mChestNumLabel = nullptr;
};

} // namespace kestrune
