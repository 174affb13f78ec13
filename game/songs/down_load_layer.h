#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

class kvoUIProgressBar;

/// Covers the screen with a tip and a progress bar while a song's files arrive, then starts the song.
class DownLoadLayer : public Dialog {
public:
    // Set these before the overlay enters the scene.
    KESTRUNE_PROPERTY(std::string, SongStr); ///< the music's file name
    KESTRUNE_PROPERTY(int, SongID, -1);
    KESTRUNE_PROPERTY(std::function<void()>, FinishFailCallback);
    KESTRUNE_PROPERTY(std::function<void()>, CloseCallback); ///< the player has given up

    void update(float seconds) override;

private:
    void initView() override;
    void onExit() override;
    void addTip(Node& background);
    void addProgress();
    void startDownload();
    void showProgress(float percent);
    void onResult(bool complete);
    void onClose();

    float mElapsed = 0;
    MySprite* mCloseButton = nullptr;
    kvoUIProgressBar* mBar = nullptr;
    Node* mMusicIcon = nullptr;
    MySelfLabelTTF* mPercentLabel = nullptr;
    Node* mFailureLabel = nullptr;
    Node* mSlowLabel = nullptr;
};

struct SongStart {
    std::function<void()> onDownloadFailed;
    std::string_view overlayName = "downLoad0";
    int overlayDepth = 10000;
};

/// Starts a song of the catalogue, after downloading it if need be. Answers the overlay when there is a download.
DownLoadLayer* downloadOrStart(int songId, const SongStart& options = {});

} // namespace kestrune
