#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

class SongRecordModel;

/// A page about the song just played: the share of all players it beats, its stars, points and title, and coins
/// for sharing it, for nothing, or for a video.
class ShareDialog : public Dialog {
public:
    static ShareDialog* create();
    /// Takes the song being played and the points of the last song.
    ShareDialog();

    KESTRUNE_PROPERTY(float, ScoreNum);

    void shareClick();

private:
    void initView() override;
    void addFrame();
    void addBeatenShare(Node& background);
    void addStarsAndScore();
    void addButtons(Node& background);
    void onVideoClicked();
    /// Flies the coins in, and closes the page.
    void grantAndClose(int coins, std::string_view reason);

    SongRecordModel* mRecord = nullptr;
    int mPercent = 0;
    bool mGranted = false;
};

} // namespace kestrune
