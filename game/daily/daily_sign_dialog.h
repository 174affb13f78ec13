#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

/// The seven-day sign-in: one fixed reward a day, in a cycle, and then one bonus for a video.
class DailySignDialog : public Dialog {
public:
    /// Opens it on the running scene.
    static void open();
    /// Ahead of its opening, while `owner` lasts.
    static void preparePictures(Object& owner);

private:
    void initView() override;
    void onExit() override;
    void createSignButton(int day);
    MySprite* addMainButton(std::string_view name, std::string_view hint, ClickCallback onTap);
    void rewardButton();
    void videoButton();
    void updateText();
    void clickSign();
    void clickVideo();
    void payBonus();
    void onClose();

    Node* mSignNode = nullptr;
    Node* mBonusLabel = nullptr;
    Node* mBonusIcon = nullptr;
};

} // namespace kestrune
