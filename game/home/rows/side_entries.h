#pragma once

#include "engine/core/node.h"
#include "engine/core/notifications.h"

namespace kestrune {

/// The buttons down both sides of the first scene picture, which lead to the daily features and the event.
class SideEntries : public Node {
public:
    /// The size is the picture's.
    explicit SideEntries(Size size);

    /// Not among the usual entries.
    void createVipButton();

private:
    void createTurntableNode();
    void createDailyRewardNode();
    void createActivityNode();
    void createDailyChallengeNode();
    void createRaceButton();
    void createTaskButton();
    void updateTaskDot();
    void onAddVA();

    /// On the middle line of the left or the right column, `drop` points below the top.
    Vec2 leftColumn(float drop) const { return perColumn(0.15f, -35, drop); }
    Vec2 rightColumn(float drop) const { return perColumn(0.85f, 35, drop); }
    Vec2 perColumn(float share, float shift, float drop) const
    {
        return {share * getWidth() + shift, getHeight() - drop};
    }

    Node* mDailyRewardNode = nullptr;
    Node* mActivityBtn = nullptr;
    Node* mDailyChallengeBtn = nullptr;
    Subscriptions mSubscriptions;
};

/// Puts the notes chest's plate, or the pass card's while that is in season, on top of a scene picture.
void addHeadBanner(Node& picture);

} // namespace kestrune
