#pragma once

#include "game/ui/layout.h"
#include "game/ui/scene_ex.h"

namespace kestrune {

class LevelLayer;
class ScrollView;
struct PopUpFacts;
enum class HomePopUp;

/// The main screen: the top bar, one of four pages, and the bottom bar that chooses it. It is built anew after every
/// song; what must outlast it lives in `GameData`.
class HomeScene : public CSceneEx {
public:
    // The names of the pages, and of their buttons.
    static constexpr char songsPage[] = "home";
    static constexpr char shopPage[] = "sala";
    static constexpr char leaderboardPage[] = "Pk";
    static constexpr char searchPage[] = "set";

    /// Built as it enters, between the frame that replaced the scene with it and the next.
    static HomeScene* create() { return make<HomeScene>(); }
    /// Built at once, so that the frame that shows it first has only to draw it: all but its pop-ups, which wait
    /// until it enters.
    static HomeScene* createBuilt();
    /// Has the largest pictures of a home scene about to open decoded ahead, while `owner` lasts.
    static void preparePictures(Object& owner);
    /// Sets the pictures of the home's top bar, tabs and page buttons decoding, and those the home asks for ahead of
    /// the screens after it, so that the loading screen has them read and on the device before the home is built.
    static void prepareBarPictures(Object& owner);
    /// Those of the pop-up that the home would open first if it opened now.
    static void preparePopUpPictures(Object& owner);
    /// Those of the pop-up given, as the home would open it now; nothing for one that has none to decode.
    static void preparePopUpPictures(HomePopUp popUp, Object& owner);
    HomeScene();

    /// Opens or closes the quit dialog.
    void onkeyBack() override;
    /// Opens the pop-up that is due, if any.
    void checkPop();

    // Nothing leads to these in this version: home_scene_extras.cpp
    void createTurntableNode();
    void updateTurntableUI(bool visible);
    void updateHomeUI(bool visible);
    void clickVip();
    void clickXmas();
    /// Opens the next gift box of a song's scene group, if it has been earned.
    void showGetLiheAtc(int songId);

private:
    struct TabButton {
        MySprite* button;
        Node* caption;
    };

    static constexpr char pageSound[] = "sfx/switchPage_new.mp3";

    // home_scene.cpp
    void onEnter() override;
    /// The backdrop, the bars and the page shown.
    void initView();
    /// Once it is the running scene: the pop-up due, the page of the link it was opened with, pictures ahead.
    void arrive();
    void observeNotices();
    void startPopUps();
    void followLaunchLink();
    void showLoginView(bool shown);
    bool opensAtTheTop() const { return mChallengeNotesPending || mPassNotesPending || mStarGiftWaiting; }

    // home_scene_pages.cpp
    void addBottomBar();
    void clickBottomEvent(MySprite& sender);
    void showPageButton(std::string_view page, bool selected);
    void updateHomeLayer(std::string_view page);
    void showSongsPage();
    void showLeaderboardPage();
    void showSearchPage();
    void showShopPage();
    void closeRadOrg();

    // home_scene_tabs.cpp
    void addTabStrip();
    void removeTabStrip();
    void clickTabEvent(int index);
    void showTab(int index, bool selected);

    // home_scene_skin.cpp
    std::string skinPicture(std::string_view file) const;
    void updateHomeUiImg();
    /// Changes a picture at once, or by a cross-fade. Both end a fade that is under way, and keep the size.
    static void updateImg(Sprite* sprite, std::string_view picture);
    static void updateImgAtc(Sprite* sprite, std::string_view picture);

    // home_scene_pop_ups.cpp
    void offerVip(const PopUpFacts& facts);
    void prepareNeighbourBackdrops();
    /// The pictures of the tab strip, as `addTabStrip` shows them in the group `skin`.
    static std::vector<std::string> tabStripPictures(int skin);
    void recommendSong();
    void askForRating();
    void createEvaluation();

    int mSkin;
    bool mStarGiftWaiting = false;
    bool mChallengeNotesPending = false;
    bool mPassNotesPending = false;
    bool mArrived = false;
    Sprite* mBackdrop = nullptr;
    Weak<Node> mLoginRoot;

    std::string mPage = songsPage;
    Node* mSearchDot = nullptr;
    Node* mShopDot = nullptr;
    Weak<LevelLayer> mLevelLayer;
    Weak<Node> mShopPage;
    Weak<Node> mSearchPage;
    Weak<Node> mLeaderboardPage;

    int mTab = 0;
    Weak<ScrollView> mTabStrip;
    std::vector<TabButton> mTabs;

    Node* mTurntableButton = nullptr;
    Node* mTurntableSparkles = nullptr;
};

} // namespace kestrune
