#pragma once

#include "game/ui/my_sprite.h"

namespace kestrune {

class MultiLangLabelTTF;

/// One row of the settings page: an icon on a plate, a title and, for some, a picture at the right end: an arrow, a
/// switch for sound or vibration, or the mark of a logged-in account. What a tap does is the owner's callback.
class SettingItem : public MySprite {
public:
    static constexpr char backgroundPicture[] = "set/sz_bg_1.png";
    static constexpr char switchOn[] = "set/sz_bt_2.png";
    static constexpr char switchOff[] = "set/sz_bt_1.png";
    static constexpr char arrow[] = "set/sz_bt_3.png";
    static constexpr char loggedIn[] = "set/sz_bt_4.png";

    static SettingItem* create(Sprite* icon, ClickCallback callback, MultiLangLabelTTF* title, bool hasArraw,
                               Colour arrawColor, bool isSound);

    void initView();
    /// Flips the game's sound and shows it.
    void updateSound();
    /// Flips vibration when asked to, then shows it.
    void updateVibrate(bool toggle);
    /// Shows whether an account is logged in now.
    void updateSync();

    // Set before `initView`; later changes show nothing.
    KESTRUNE_PROPERTY(Sprite*, Icon);
    KESTRUNE_PROPERTY(Sprite*, Title);
    KESTRUNE_PROPERTY(MultiLangLabelTTF*, TitleTTF);
    KESTRUNE_PROPERTY(bool, HasArraw);
    KESTRUNE_PROPERTY(bool, IsSound); ///< the right end is a switch
    KESTRUNE_PROPERTY(Colour, ArrawColor);

    Sprite* getRightPicture() const { return mRight; }

private:
    void showSwitch(bool on);

    Sprite* mRight = nullptr;
};

} // namespace kestrune
