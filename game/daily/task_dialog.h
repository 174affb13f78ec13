#pragma once

#include "game/daily/task_progress.h"
#include "game/ui/dialog.h"

namespace kestrune {

class SongRecordModel;

/// The song that tasks and chests give away: the saved one while it is locked, else a newly drawn one, which is saved.
/// Null when no song is left to give.
SongRecordModel* lockedTaskSong();

/// The day's play-songs task. Its button claims what is due, or else starts the next song.
class TaskDialog : public Dialog {
public:
    static TaskDialog* create() { return make<TaskDialog>(); }
    TaskDialog();

    /// Sets the dialog's pictures decoding, held while `owner` lasts.
    static void preparePictures(Object& owner);

private:
    void initView() override;
    void addProgress(Node& panel);
    void addRewardBox(Node& panel, int milestone);
    void addMainButton(Node& panel);
    void onGetCallback();
    void onNextPlay();

    TaskProgress mProgress;
    bool mHasSongToGive = false;
    const SongRecordModel* mSong = nullptr;
};

} // namespace kestrune
