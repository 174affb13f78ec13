#pragma once

#include "engine/io/save_trouble.h"
#include "game/ui/dialog.h"

namespace kestrune {

/// The message codes by which every screen reports a failure or a refusal.
enum class Toast {
    NoNetwork = 1,
    NetworkSlow = 2,
    VideosUsedUp = 3,
    VideoNotLoaded = 4,
    DiamondVideosUsedUp = 5,
    DataRestored = 6,
    SyncFailed = 7,
    TriesLeft = 8,
    StoreError = 9,
    NoPermission = 10,
    SongUnreadable = 11, ///< a song's chart is missing or holds no tiles
    // Saving the player's progress
    NoRoomToSave = 12,
    NoPermissionToSave = 13,
    SaveFileDamaged = 14,
    SavingAgain = 15,
};

/// Has the home scene or the play scene show a toast; in any other scene nothing is shown.
void postToast(Toast code);
/// Puts a toast on a node directly.
void addToast(Node& parent, Toast code, int depth = 999);
/// Tells the player, in front of whatever is shown and for as long as scenes change beneath, that progress cannot be
/// saved and why, or (None) that it is saved again.
void tellOfSaving(SaveTrouble trouble);

/// The toast of a message code. It takes no touches and removes itself.
class PromptNetDialog : public Node {
public:
    static PromptNetDialog* create(int code) { return make<PromptNetDialog>(code); }
    explicit PromptNetDialog(int code) { setUiType(code); }
    bool init() override;

    KESTRUNE_PROPERTY(int, UiType);
};

/// A short prompt with one text, "Not_unlock" unless told otherwise. It takes no touches and removes itself.
class PromptDialog : public Dialog {
public:
    /// Works once the prompt is in the scene.
    void setTitleInfo(std::string_view key);

private:
    void initView() override;

    MultiLangLabelTTF* mLabel = nullptr;
};

} // namespace kestrune
