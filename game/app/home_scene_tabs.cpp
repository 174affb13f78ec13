/*
 * Builds the strip of song list tabs and switches between them. A tab is known by its position in
 * the strip, which is its index in `mTabs`, its button's tag and the value of `mTab`; the list
 * type sent out is that position plus one. Which `HomeTab` stands at a position depends on whether
 * the pack tab is hidden, so positions are translated through `homeTabs` and `tabOfListType`.
 */
#include "engine/widgets/scroll_view.h"
#include "game/app/home_scene.h"
#include "game/home/backdrop.h"
#include "game/home/song_lists.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"

namespace kestrune {
namespace {

constexpr Size tabSize{164, 80};
constexpr int dimmedCaption = 178;

struct TabLook {
    std::string_view name;
    std::string_view key;
};

/// By `HomeTab`.
constexpr TabLook tabLooks[] = {
    {"mAllTab", "All_songs"}, {"mQuarterSongTab", ""},        {"mNewTab", "New_songs"},
    {"mHotTab", "Hot_songs"}, {"mFavoritesTab", "Favorites"}, {"mHardTab", "Hard_songs"},
};

constexpr char packTabPicture[] = "shopdialog/quarterSong/tab.png";
constexpr char barPicture[] = "sy_pic_2.png";
constexpr char linePicture[] = "sy_pic_3.png";
constexpr char buttonPicture[] = "sy_bt_3.png";

Node* addTabCaption(Node& button, HomeTab tab)
{
    // The pack tab has no text key; its caption is a picture.
    if (tab != HomeTab::Pack) return addCaption(button, tabLooks[static_cast<int>(tab)].key, 32);
    return place(button, kvo_CreateSprite(packTabPicture),
                 {.at = centre(button), .depth = 1, .name = "mQuarterSongLabelSp", .scale = 0.85f});
}

} // namespace

// Must name the same pictures as `addTabStrip` uses, or the missing ones are not decoded ahead.
std::vector<std::string> HomeScene::tabStripPictures(int skin)
{
    return {packTabPicture, homeSkinPicture(skin, barPicture), homeSkinPicture(skin, linePicture),
            homeSkinPicture(skin, buttonPicture)};
}

void HomeScene::addTabStrip()
{
    const std::vector<HomeTab> tabs = homeTabs(gameData().isHideQuarterSong());
    const Size window = windowSize();
    mTabStrip =
        place(*this, make<ScrollView>(Size{window.width, tabSize.height}, ScrollView::Direction::Horizontal),
              {.at = {0, window.height - 143.5f - gameData().getLiuHaiHeight()}, .depth = 89, .name = "mScrollView"});
    // Six tabs make the container 6 × 164 = 984 wide, five make it 820.
    mTabStrip->setContainerSize({tabSize.width * static_cast<float>(tabs.size()), tabSize.height});
    Node& bar = *place(mTabStrip->getContainer(), kvo_CreateSprite(skinPicture(barPicture)),
                       {.at = tabSize.at(0, 0.5f), .anchor = Anchor::MiddleLeft, .depth = 89, .name = "mTopTab"});
    // Lines at 164, 328, 492 and 656, on the borders between tabs.
    for (const float line : {1.f, 2.f, 3.f, 4.f})
        place(bar, kvo_CreateSprite(skinPicture(linePicture)), {.at = tabSize.at(line, 0.5f)});

    for (int index = 0; index < std::ssize(tabs); ++index) {
        MySprite* button = listButton(
            skinPicture(buttonPicture), [this, index] { clickTabEvent(index); }, EClickEffect::None);
        button->setIsSwallowVertical(false);
        place(bar, button,
              {.at = tabSize.at(static_cast<float>(index), 0.5f),
               .anchor = Anchor::MiddleLeft,
               .depth = 1,
               .name = tabLooks[static_cast<int>(tabs[index])].name,
               .tag = index});
        // Stored before `showTab`, which reads the entry back by its index.
        mTabs.push_back({button, addTabCaption(*button, tabs[index])});
        showTab(index, index == mTab);
    }
}

// The entries point to nodes of the strip, so they are dropped with it. Resetting `mTab` lets the
// next strip start on its first tab.
void HomeScene::removeTabStrip()
{
    discard(mTabStrip);
    mTabs.clear();
    mTab = 0;
}

void HomeScene::showTab(int index, bool selected)
{
    const auto [button, caption] = mTabs[index];
    // Comes before the opacity is set, because ending a running fade puts the button back to 255.
    updateImg(button, skinPicture(buttonPicture));
    button->setOpacity(selected ? 255 : 0);
    caption->setOpacity(selected ? 255 : dimmedCaption);
}

void HomeScene::clickTabEvent(int index)
{
    const std::optional<HomeTab> tab = tabOfListType(index + 1, gameData().isHideQuarterSong());
    // A tap on the current tab, or a position with no tab, changes nothing and makes no sound.
    if (index == mTab || !tab) return;
    // The old tab is dimmed while `mTab` still points to it.
    showTab(mTab, false);
    mTab = index;
    showTab(mTab, true);
    if (tab != HomeTab::All) gameData().setIsFirstCreateSongList(true);
    // Position 2 is sent as list type 3.
    notifyInt(notice::viewListUpdate, index + 1);

    // With six tabs, the last two begin beyond the window's edge.
    constexpr float lastTabsOffset = -270;
    if (tab == HomeTab::All) mTabStrip->scrollToStart();
    // Relies on the order of `HomeTab`, where only the favorites and hard songs tabs come this
    // late. In a window 720 wide the strip overhangs by 984 − 720 = 264, less than the 270 asked
    // for, hence the clamp.
    if (tab >= HomeTab::Favorites && !gameData().isHideQuarterSong())
        mTabStrip->setContentOffset(mTabStrip->clampOffset({lastTabsOffset, 0}));
    playSound(pageSound);
}

} // namespace kestrune
