#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

struct ChallengeSong;

/// The day's three songs. Each earns double notes from here, and all three earn an hour of double notes.
class DailyChallengeDialog : public Dialog {
public:
    DailyChallengeDialog();
    /// Ahead of its opening, while `owner` lasts.
    static void preparePictures(Object& owner);

private:
    void initView() override;
    void onExit() override;
    void resetInitView();
    void addTitle();
    /// Answers how many of the songs have been played.
    int addSongSlots();
    void addProgress(int completed);
    void addTipBg(Vec2 at);
    void addCompleteUi();

    Node* mPanel = nullptr;
    Node* mClockBox = nullptr;
};

} // namespace kestrune
