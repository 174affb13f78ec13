/*
 * Builds the bottom bar and swaps the page above it. A tap moves the selection in `mPage`,
 * repaints the old and new buttons, clears the news dots and hands over to `updateHomeLayer`,
 * which makes the new page and discards the ones left. The leaderboard is the exception: once made
 * it is only hidden. Buttons are found again by their node names, which are the page names
 * themselves.
 */
#include "engine/graphics/texture.h"
#include "game/app/home_scene.h"
#include "game/backend/pk_dialog.h"
#include "game/home/backdrop.h"
#include "game/home/level_layer.h"
#include "game/home/search_layer.h"
#include "game/home/top_bar_layer.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/play/game_load_scene.h"
#include "game/shop/shop_dialog.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"

#include <algorithm>
#include <array>

namespace kestrune {
namespace {

constexpr int pageDepth = 88;
constexpr float buttonWidth = 180;

constexpr char newsDotPicture[] = "storeDialog/jbgm_ic_1.png";

struct PageButton {
    std::string_view page;
    std::string_view icon;
};

/// From the left.
constexpr PageButton pageButtons[] = {
    {HomeScene::songsPage, "sy_ic_9"},
    {HomeScene::shopPage, "sy_ic_10"},
    {HomeScene::leaderboardPage, "sy_ic_11"},
    {HomeScene::searchPage, "sy_ic_13"},
};

// The button must already have its child named "icon". The dot sits at the icon's right edge, at
// 80% of its height, moved 12 left and 5 down.
Node* addRadOrg(Node& button, std::string_view name)
{
    Node& icon = *button.getChildByName("icon");
    return place(icon, kvo_CreateSprite(newsDotPicture), {.at = perVec(icon, 1, 0.8f) - Vec2{12, 5}, .name = name});
}

// True until the shop page has been chosen from the bar, and after that as long as a free coin
// gift is left.
bool shopHasNews()
{
    return !gameData().getSaleDotSign() || gameData().getFreeGetCoinCount() >= 1;
}

/// The page button's picture and its icon's.
std::array<std::string, 2> pageButtonPictures(const PageButton& button, bool selected, int skin)
{
    if (selected)
        return {homeSkinPicture(skin, "sy_bt_4.png"), homeSkinPicture(skin, std::string(button.icon) + ".png")};
    return {"homeScene/sy_bt_5.png", "homeScene/" + std::string(button.icon) + "_2.png"};
}

} // namespace

void HomeScene::prepareBarPictures(Object& owner)
{
    // There is no scene yet to ask for `mSkin`, so the skin comes from the game data. The songs
    // button is taken as the selected one because a new scene starts on that page.
    const int skin = gameData().getCurSceneIndex();
    std::vector<std::string> pictures{newsDotPicture};
    for (const PageButton& button : pageButtons)
        for (const std::string& picture : pageButtonPictures(button, button.page == songsPage, skin))
            pictures.push_back(picture);
    for (std::string& picture : tabStripPictures(skin))
        pictures.push_back(std::move(picture));
    textures::prepare(pictures, owner);
    TopBarLayer::preparePictures(owner);
    GameLoadScene::prepareBackdrop(owner);
}

void HomeScene::addBottomBar()
{
    // The right edge of the first button. The four together are centred: with the centre at 360
    // the right edges fall at 180, 360, 540 and 720.
    float right = windowCentre().x - buttonWidth;
    for (const auto& [page, icon] : pageButtons) {
        MySprite* button = kvo_CreateMySprite(
            "homeScene/sy_bt_5.png", [this](MySprite* sender) { clickBottomEvent(*sender); }, EClickEffect::None);
        // The name links button and page: taps read it from the sender, and `showPageButton` looks
        // the button up by it.
        place(*this, button, {.at = {right, 0}, .anchor = Anchor::BottomRight, .depth = 99, .name = page});
        place(*button, make<Sprite>(), {.at = centre(*button), .depth = 1, .name = "icon"});
        showPageButton(page, page == mPage);
        right += buttonWidth;
    }
    // The dots need the buttons and their icons, so they come after the loop.
    if (shopHasNews()) mShopDot = addRadOrg(*getChildByName(shopPage), "hongdian");
    if (!gameData().getSearchDotSign()) mSearchDot = addRadOrg(*getChildByName(searchPage), "mSearchDotSp");
}

// `page` must be one in `pageButtons`, and its button must be in the scene, since both are used
// without a test.
void HomeScene::showPageButton(std::string_view page, bool selected)
{
    const auto [picture, icon] =
        pageButtonPictures(*std::ranges::find(pageButtons, page, &PageButton::page), selected, mSkin);
    auto* button = getChildByName<Sprite>(page);
    updateImg(button, picture);
    updateImg(button->getChildByName<Sprite>("icon"), icon);
}

void HomeScene::clickBottomEvent(MySprite& sender)
{
    if (sender.getName() == mPage) return;
    // The old button is repainted while `mPage` still names it.
    showPageButton(mPage, false);
    mPage = sender.getName();
    showPageButton(mPage, true);
    if (mPage == searchPage && mSearchDot) {
        gameData().setSearchDotSign(true);
        mSearchDot->setVisible(false);
    }
    if (mPage == shopPage) {
        // Set before `closeRadOrg`, which asks `shopHasNews` again: from here on only a free coin
        // gift keeps the dot lit.
        gameData().setSaleDotSign(true);
        closeRadOrg();
    }
    // `clickTabEvent` plays the same sound when it changes tab. A rebuilt strip starts at tab 0,
    // so list type 1 changes nothing and is silent, while type 3 moves to tab 2 and sounds;
    // playing it here too would double it.
    const bool tabWillSound = mPage == songsPage && gameData().getHomeListViewType() != 1;
    if (!tabWillSound) playSound(pageSound);
    updateHomeLayer(mPage);
}

// Must not be called for the songs, search or shop page while it is already up, as each call makes
// a new one.
void HomeScene::updateHomeLayer(std::string_view page)
{
    if (page == songsPage) showSongsPage();
    if (page == leaderboardPage) showLeaderboardPage();
    if (page == searchPage) showSearchPage();
    if (page == shopPage) showShopPage();

    if (page != songsPage) {
        removeTabStrip();
        discard(mLevelLayer);
    }
    if (page != searchPage) discard(mSearchPage);
    if (page != shopPage) discard(mShopPage);
    // The leaderboards keep what they have fetched.
    if (mLeaderboardPage) mLeaderboardPage->setVisible(page == leaderboardPage);
    updateTurntableUI(page == songsPage);
}

void HomeScene::showSongsPage()
{
    addTabStrip();
    gameData().setIsFirstCreateSongList(true);
    // The stored scroll position is dropped before the layer is made, so that pending notes or a
    // waiting star gift bring the list up without it.
    if (opensAtTheTop()) gameData().setHomeListViewOffsetY(GameData::noListOffset);
    mLevelLayer = place(*this, make<LevelLayer>(), {.depth = pageDepth, .name = "mLevelLayer"});
    // List types count from 1 and tabs from 0. The strip and the layer both exist by now, as the
    // tab change uses the strip and sends out a notice.
    clickTabEvent(gameData().getHomeListViewType() - 1);
}

void HomeScene::showLeaderboardPage()
{
    FirebaseAnalyticsService::getInstance()->trackEvent("Leaderboard_Enter");
    gameData().showTabFullAd();
    if (!mLeaderboardPage) mLeaderboardPage = place(*this, make<PkDialog>(), {.depth = pageDepth, .name = "mPkDialog"});
}

void HomeScene::showSearchPage()
{
    gameData().setCurSongMethod("search_song_list");
    gameData().showTabFullAd();
    mSearchPage = place(*this, SearchLayer::create(), {.depth = 98});
}

void HomeScene::showShopPage()
{
    gameData().showTabFullAd();
    ShopDialog* page = place(*this, ShopDialog::create(), {.depth = pageDepth, .name = "mStoreDialog"});
    page->initView();
    mShopPage = page;
}

void HomeScene::closeRadOrg()
{
    // The dot exists only if there was news when the bar was built; it is faded out rather than
    // removed, so it can come back.
    if (mShopDot) mShopDot->setOpacity(shopHasNews() ? 255 : 0);
}

} // namespace kestrune
