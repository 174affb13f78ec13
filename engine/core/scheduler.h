#pragma once

#include "engine/core/action.h"
#include "engine/core/object.h"

namespace kestrune {

struct Timer {
    Object* owner = nullptr; ///< null once stopped
    std::string key;
    std::function<void(float)> tick;
    double interval = 0;
    double remaining = 0;
    double sinceLastFiring = 0;
    int timesLeft = -1;
    bool isUpdate = false;
};

struct RunningAction {
    Node* target = nullptr; ///< null once stopped
    int tag = -1;
    std::unique_ptr<ActionRun> run;
};

void startTimer(std::shared_ptr<Timer> timer);
void startAction(std::shared_ptr<RunningAction> action);

/// Runs one frame of actions, then updates, then timers. Whatever is started meanwhile waits for the next frame.
void advanceScheduler(float seconds);

} // namespace kestrune
