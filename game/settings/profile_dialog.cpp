/*
 * Builds the profile editor and swaps the table below its tabs. initView places the header and
 * panel, gathers the rows of all three kinds, then adds the tabs and the first table. A tap on a
 * tab records the kind and makes a new table, whose cells fetch their ids from the gathered rows.
 * Choices made in the rows come back as notices, on which the header refreshes itself.
 */
#include "game/settings/profile_dialog.h"
#include "game/settings/page_sky.h"

#include "game/settings/profile_header.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/table.h"

namespace kestrune {
namespace {

constexpr int tabCount = 3;
constexpr int firstTabTag = 1000;
constexpr float tabPitch = 227;
constexpr char tabTitle[] = "title";
// In the order of ProfileTab: a tab's index is its kind, its place in this list and its offset
// from firstTabTag.
constexpr const char* tabKeys[tabCount] = {"picture", "frame", "banner"};
constexpr Colour chosenTabColour{198, 209, 248};
constexpr Colour otherTabColour{135, 148, 205};

} // namespace

ProfileDialog::ProfileDialog()
{
    mSubscriptions.on(notice::settingUpdateProfile, [this] {
        // The header is null until initView has run. False leaves the name box alone, so a name
        // being typed is not overwritten.
        if (mHeader) mHeader->showProfile(false);
    });
    mSubscriptions.on(notice::settingUpdateCountry, [this] {
        if (mHeader) mHeader->showCountry();
    });
}

void ProfileDialog::addAdBanner()
{
    // Remembered so that onExit hides the ad only when this dialog has shown it.
    mShowsAd = true;
    gameData().setBannerAdsVisible(true, "ProfileDialog");
}

void ProfileDialog::onExit()
{
    Dialog::onExit();
    if (mShowsAd) gameData().setBannerAdsVisible(false, "");
}

void ProfileDialog::addIconInfo()
{
    // The rows are a snapshot of the records, the tables and the VIP state; later changes to those
    // need another call.
    mPictureRows = pictureRows(iconSongs(), wearables(WearableKind::Picture), gameData().getIsVip());
}

void ProfileDialog::addBannerInfo()
{
    mBannerRows = bannerRows(wearables(WearableKind::Banner), gameData().getIsVip());
}

void ProfileDialog::addHeadBgInfo()
{
    mHeadBgRows = headBgRows(wearables(WearableKind::HeadBg), gameData().getIsVip());
}

const ChoiceRows& ProfileDialog::rowsOf(int kind) const
{
    return kind == PictureTab ? mPictureRows : kind == HeadBgTab ? mHeadBgRows : mBannerRows;
}

void ProfileDialog::initView()
{
    const Size window = windowSize();
    const float notch = gameData().getLiuHaiHeight();
    addPageSky(*this);
    // The header sits 145 below the notch, and lower still by 15% of the height beyond 720. A
    // window 1280 high without a notch gives 1280 - 145 - 84 = 1051.
    const float headerY = window.height - notch - 145 - 0.15f * (window.height - 720);
    mHeader = place(*this, make<ProfileHeader>(ProfileHeader::Owner::ProfileEditor), {.at = {0, headerY}, .depth = 2});
    addModalMask(*this, 0);
    addPanel(headerY);
    mSelectedTab = PictureTab;
    // The rows must be gathered before createTableView counts them, and the tabs must exist by
    // then for updateBtn to mark the chosen one.
    addIconInfo();
    addBannerInfo();
    addHeadBgInfo();
    addTabs();
    createTableView(PictureTab);
}

void ProfileDialog::addPanel(float headerY)
{
    const Size window = windowSize();
    mPanel = make<Sprite>();
    mPanel->setPicture("rank/d_bg.png");
    place(*this, mPanel, {.at = {window.width / 2, headerY - mPanel->getWidth() / 2 - 165}, .name = "bg1"});
    const Size panel = mPanel->getContentSize();
    // An invisible button with an empty action, at depth 1000 over the table's 22. Once resized it
    // reaches from 25 above the panel's lower edge to 475 below it.
    MySprite* shield = place(*mPanel,
                             kvo_CreateMySprite(
                                 "rank/headbg.png", [] {}, EClickEffect::None),
                             {.at = {panel.width / 2, 25}, .anchor = Anchor::TopCentre, .depth = 1000, .opacity = 0});
    shield->setContentSize({shield->getWidth(), 500});
    // Taken after the resize, because it copies the new size.
    shield->setTouchAreaSize(shield->getContentSize());
    MySprite* close =
        place(*mPanel,
              kvo_CreateMySprite("rank/close2.png",
                                 [this] {
                                     playSound(sfx::menuClick);
                                     removeFromParent();
                                 }),
              {.at = {panel.width / 2, -20}, .anchor = Anchor::TopCentre, .depth = 1000, .name = "close"});
    close->setIsOnlyOnceClick(true);
}

void ProfileDialog::addTabs()
{
    const Size panel = mPanel->getContentSize();
    mTabBar =
        place(*mPanel, kvo_CreateSprite("rank/btnbg.png"),
              {.at = {panel.width / 2, panel.height}, .anchor = Anchor::BottomCentre, .depth = 23, .name = "mBtnBg"});
    const Size bar = mTabBar->getContentSize();
    for (int i = 0; i < tabCount; ++i) {
        // With `i - 1`, tab 1 lies at the middle of the bar and its neighbours 227 to either side.
        MySprite* tab = place(*mTabBar,
                              kvo_CreateMySprite("rank/btn3.png",
                                                 [this, i] {
                                                     playSound(sfx::menuClick);
                                                     // Set before the table is made: updateBtn and the
                                                     // cells read this field, not the argument.
                                                     mSelectedTab = i;
                                                     createTableView(i);
                                                 }),
                              {.at = {bar.width / 2 + tabPitch * static_cast<float>(i - 1), bar.height / 2},
                               .depth = 10,
                               .tag = firstTabTag + i});
        place(*tab, keyLabel(tabKeys[i], 30), {.at = centre(*tab), .name = tabTitle, .maxWidth = tab->getWidth() - 20});
        // A divider stands on the right edge of each tab but the last, so three tabs get two.
        if (i < tabCount - 1)
            place(*mTabBar, kvo_CreateSprite("rank/btn4.png"),
                  {.at = tab->getPosition() + Vec2{tab->getWidth() / 2, 0}, .depth = 11});
    }
}

void ProfileDialog::updateBtn()
{
    for (int i = 0; i < tabCount; ++i) {
        Node* tab = mTabBar ? mTabBar->getChildByTag(firstTabTag + i) : nullptr;
        if (!tab) continue;
        const bool chosen = i == mSelectedTab;
        tab->setOpacity(chosen ? 255 : 0);
        if (Node* title = tab->getChildByName(tabTitle)) title->setColour(chosen ? chosenTabColour : otherTabColour);
    }
}

void ProfileDialog::createTableView(int kind)
{
    // The table is replaced on each switch, since its cell height is given at creation and
    // differs: 130 for banners, 150 for the other kinds.
    if (mTable) mTable->removeFromParent();
    updateBtn();
    const Size panel = mPanel->getContentSize();
    const float cellHeight = kind == BannerTab ? 130 : 150;
    mTable = place(*mPanel, kvoUITableView::create({panel.width, panel.height - 60}, {panel.width, cellHeight}),
                   {.at = {0, 30}, .anchor = Anchor::BottomLeft, .depth = 22});
    mTable->setCellProcessCallback([this] { _cellProcess(); });
    // The count comes from `kind` but the cells read mSelectedTab, so a caller must have set both
    // to the same tab.
    mTable->cellCount = static_cast<int>(rowsOf(kind).size());
    mTable->reloadData();
}

void ProfileDialog::_cellProcess()
{
    TableViewCell* cell = mTable->getCurrentCell();
    // A cell is added only when the table has none to reuse.
    if (!cell) cell = mTable->addCell();
    addOrUpdateItem(*cell, mTable->getCurrentIndex());
}

void ProfileDialog::addOrUpdateItem(TableViewCell& cell, int index)
{
    // A reused cell still carries its former row, which would otherwise stay under the new one.
    cell.removeChildByName(kvoUITableView::content);
    ProfileItem* row =
        place(cell, ProfileItem::create(),
              {.at = {cell.getWidth() / 2, 0}, .anchor = Anchor::BottomCentre, .name = kvoUITableView::content});
    const ChoiceRows& rows = rowsOf(mSelectedTab);
    // An index outside the gathered rows leaves the cell with an empty item.
    if (index < 0 || index >= std::ssize(rows)) return;
    if (mSelectedTab == PictureTab) row->addProfile(rows[index]);
    if (mSelectedTab == HeadBgTab) row->addHeadBg(rows[index]);
    if (mSelectedTab == BannerTab) row->addBanner(rows[index]);
}

} // namespace kestrune
