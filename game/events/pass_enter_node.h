#pragma once

#include "engine/core/notifications.h"
#include "engine/core/property.h"
#include "game/ui/layout.h"

namespace kestrune {

class MySprite;

/// The battle pass's plate on top of a song row: the way to the next level, or the rewards waiting to be claimed. A
/// tap opens the pass screen. It takes what it shows from the game state when it is made.
class PassEnterNode : public Node {
public:
    PassEnterNode();

    /// Builds the plate; it runs when the node enters the scene.
    void initView();
    /// Opens a new pass screen on the running scene.
    static void openPassDialog();

    KESTRUNE_PROPERTY(bool, IsOver); ///< for the owner

protected:
    void onEnter() override;

private:
    void addClaimLook(MySprite& plate);
    void addProgressLook(MySprite& plate);
    void addLevelBadge(MySprite& plate);

    int mLevel = 0;
    int mChests = 0;
    int mNextLevel = 1;
    bool mPremium = false;
    int mClaimable = 0;
    bool mCanClaim = false;
    MySprite* mBgBtn = nullptr;
    Subscriptions mSubscriptions;
};

} // namespace kestrune
