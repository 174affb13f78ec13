#pragma once

#include "engine/core/notifications.h"
#include "engine/widgets/edit_box.h"

namespace kestrune {

class Sprite;

/// The player's card at the top of the settings page and of the profile editor: banner, picture in its head frame,
/// flag and an editable name. The flag opens the country picker; on the settings page the banner opens the editor.
class ProfileHeader : public Node, public EditBoxDelegate {
public:
    static constexpr char nodeName[] = "userInfoNode";

    enum class Owner { SettingsPage, ProfileEditor };
    explicit ProfileHeader(Owner owner);

    /// Shows the saved banner, picture and frame; the name too when asked.
    void showProfile(bool withName);
    void showCountry();

    void editBoxEditingDidEnd(EditBox* box) override { storeName(*box); }
    void editBoxReturn(EditBox* box) override { storeName(*box); }

private:
    void addBanner(float x);
    void addPicture(float x);
    void addCountry(float x);
    void addName(float x, float penX);
    static void storeName(const EditBox& box);

    Owner mOwner;
    Sprite* mBanner = nullptr;
    Sprite* mPicture = nullptr;
    Node* mFrameHolder = nullptr;
    Sprite* mFlag = nullptr;
    EditBox* mNameBox = nullptr;
};

} // namespace kestrune
