#pragma once

#include "game/settings/profile_choices.h"
#include "game/ui/dialog.h"

namespace kestrune {

class kvoUITableView;
class MySprite;
class ProfileHeader;
class TableViewCell;

/// The tabs of the profile editor, also the kinds of its rows.
enum ProfileTab { PictureTab = 0, HeadBgTab = 1, BannerTab = 2 };

/// One row of the profile editor: up to four pictures or head frames, or one banner. A tap wears the choice at once;
/// the worn one is framed.
class ProfileItem : public Node {
public:
    static ProfileItem* create() { return make<ProfileItem>(); }
    ProfileItem();

    void addProfile(const std::vector<int>& ids);
    void addHeadBg(const std::vector<int>& ids);
    void addBanner(const std::vector<int>& ids);
    /// Frames the choice whose id is `value`, and no other.
    void updateBtnState(int value);

private:
    MySprite* addChoice(int id, const std::string& picture, Vec2 at);
    static void scaleToWidth(Node& choice, float width);
    void choose(int id) const;

    int mKind = PictureTab;
    std::vector<int> mIds;
    Subscriptions mSubscriptions;
};

/// The editor of the player's profile: the player's card above three tabs of pictures, head frames and banners that
/// the player may wear.
class ProfileDialog : public Dialog {
public:
    static ProfileDialog* create() { return make<ProfileDialog>(); }
    ProfileDialog();

    /// Shows the banner ad while the editor is open.
    void addAdBanner();
    void addIconInfo();
    void addBannerInfo();
    void addHeadBgInfo();
    void createTableView(int kind);
    void updateBtn();
    const ChoiceRows& rowsOf(int kind) const;

protected:
    void initView() override;
    void onExit() override;

private:
    void addPanel(float headerY);
    void addTabs();
    void _cellProcess();
    void addOrUpdateItem(TableViewCell& cell, int index);

    bool mShowsAd = false;
    int mSelectedTab = PictureTab;
    ProfileHeader* mHeader = nullptr;
    Sprite* mPanel = nullptr;
    Node* mTabBar = nullptr;
    kvoUITableView* mTable = nullptr;
    ChoiceRows mPictureRows;
    ChoiceRows mBannerRows;
    ChoiceRows mHeadBgRows;
};

} // namespace kestrune
