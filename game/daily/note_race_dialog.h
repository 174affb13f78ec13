#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

/// The page of the five-minute race against four rivals. Making it moves the race on; the winner claims diamonds here.
class NoteRaceDialog : public Dialog {
public:
    NoteRaceDialog();

    /// Sets the pictures of the page as it would open now decoding, held while `owner` lasts.
    static void preparePictures(Object& owner);

    KESTRUNE_PROPERTY(bool, ShowPlay, true);

private:
    void initView() override;
    void createTime();
    void createRank();
    void addRacer(Node& list, int index);
    void addOutcome();
    void addButton(std::string_view key, ClickCallback onTap);
    void createClick();
    void updateTime();
    void showFinished();
    void leave();

    bool mOver = false; ///< when the page was made
    int mMyRow = 0;
    Node* mPanel = nullptr;
    MySelfLabelTTF* mClockLabel = nullptr;
    Node* mClockIcon = nullptr;
    Weak<Node> mButton;
};

} // namespace kestrune
