#pragma once

#include "game/result/notes_chest.h"
#include "game/ui/dialog.h"

namespace kestrune {

class Armature;
class kvoUIProgressBar;
class SongRecordModel;

/// The notes chest. Until it is full it shows how far the player is; then it wiggles, and a tap anywhere opens it.
class EggReward : public Dialog {
public:
    // Set these before the chest enters the scene.
    KESTRUNE_PROPERTY(bool, OverSign);                        ///< opened from the result screen
    KESTRUNE_PROPERTY(std::function<void()>, FinishCallback); ///< runs only when the chest has been opened

    /// Ahead of its opening, while `owner` lasts.
    static void preparePictures(Object& owner);

private:
    void initView() override;
    void onExit() override;
    void showLocked(Node& mask);
    kvoUIProgressBar* addProgress(Node& panel);
    void addPlayButton(Node& panel);
    void showUnlocked();
    Armature* chestArmature() const;
    /// The chest's armature, of its kind.
    std::string chestFile() const;

    void onGetCallback();
    void grantPrize();
    void finish();
    void onNextPlay();
    void songItemSelectStart(const SongRecordModel* song);

    NotesChest mChest;
    Armature* mArmature = nullptr;
    MySprite* mTapArea = nullptr;
};

} // namespace kestrune
