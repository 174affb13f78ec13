/*
 * Shows the battle pass as a full-window dialog: a banner with the season's countdown, a progress
 * bar and a scrolled table of reward rows. The constructor takes the player's standing once, and
 * initView builds the parts from top to bottom, with mTopInset carrying the height used so far
 * from one to the next. The table fills its cells on demand through addOrUpdateItem. The dialog
 * leaves by its close button, by the countdown running out or by a notice from elsewhere.
 */
#include "game/events/pass_dialog.h"

#include "engine/core/notifications.h"
#include "engine/core/wall_clock.h"
#include "game/events/battle_pass_state.h"
#include "game/events/pass_item.h"
#include "game/events/pass_purchase_dialog.h"
#include "game/home/top_bar_layer.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/lettering.h"
#include "game/ui/progress_bar.h"
#include "game/ui/table.h"

namespace kestrune {
namespace {

using namespace battle_pass;

constexpr int helpDepth = 9999;
constexpr int purchaseDepth = 1000;
constexpr float bannerOverhang = 200; // of the banner's top, above the window
constexpr float tableBottom = 125;
constexpr float firstRowHeight = 373;
constexpr float rowHeight = 250;
constexpr float chestRowHeight = 350;
constexpr char timerKey[] = "passCountdown";
constexpr float timeTitleWidth = 160; // points: from the countdown back to the rim of its box
// The countdown and its title read at 4.5:1 and more on the brightest part of the banner under them.
constexpr Colour timeTitleColour{215, 175, 255};
constexpr Colour timeColour{232, 206, 255};
constexpr TextShadow timeShadow{colours::black, {0, -2}, 2};

// Used both for the table's layout and for the size of each cell. The two must agree, or rows
// would overlap or leave gaps.
float heightOf(int row)
{
    if (row == 0) return firstRowHeight;
    return row == chestRow ? chestRowHeight : rowHeight;
}

} // namespace

PassDialog::PassDialog()
{
    // Level, premium state and opening scroll come from this one reading, so they can't contradict
    // each other. None of them follows a purchase made while the dialog is open.
    const Standing standing = currentStanding();
    mRows = currentRows(Songs::Chosen);
    mLevel = levelOf(standing.notes);
    mNextLevel = mLevel + 1;
    mPremium = standing.premium;
    mOpeningScroll = openingScroll(mRows, standing);
    // Leaves without the updateLevelView notice that onClose sends.
    mSubscriptions.on(notice::removePassDialog, [this] { removeFromParent(); });
}

void PassDialog::onEnter()
{
    Dialog::onEnter();
    gameData().setBannerAdsVisible(false, "");
}

// The order matters: createTop adds the banner's and the panel's heights to mTopInset, and
// createTableView takes the space that remains.
void PassDialog::initView()
{
    const Size window = windowSize();
    swallowTouches(*place(*this, kvo_CreateSprite("homeScene/scene_1/sy_bg_1.png"),
                          {.at = windowCentre(), .name = "mBgLayer", .size = window}));
    auto* bar = make<TopBarLayer>();
    bar->setHideSet(true);
    addTopBar(*this, 500, bar);
    createTop();
    createTableView();
    createBottom();
}

void PassDialog::createTop()
{
    // The banner goes first, as the progress panel hangs from the inset that the banner leaves.
    createBanner();
    createProgress();
}

void PassDialog::createBanner()
{
    const Size window = windowSize();
    Node& banner = *place(*this, kvo_CreateSprite("passDialog/tx_banner.png"),
                          {.at = {window.width / 2, window.height + bannerOverhang - mTopInset},
                           .anchor = Anchor::TopCentre,
                           .depth = 100,
                           .name = "mBanner"});
    const Vec2 middle = centre(banner);
    place(banner,
          kvo_CreateMySprite("passDialog/tx_why.png",
                             [] {
                                 playSound(sfx::menuClick);
                                 auto* help = make<PassPurchaseDialog>();
                                 help->setPopSign(true);
                                 addToScene(help, helpDepth);
                             }),
          {.at = {180, banner.getHeight() - 250}, .depth = 200, .name = "helpBtn"});
    Node& ribbon =
        *place(banner, kvo_CreateSprite("passDialog/tx_battle.png"), {.at = middle + Vec2{180, -70}, .depth = 150});
    letter(ribbon, "bp_title1", ribbonLettering(ribbon.getContentSize(), {4, 6}));
    // Owners of the premium pass get no buy button. The choice is made once, while the banner is
    // built.
    if (!mPremium) {
        MySprite& buy = *place(banner,
                               kvo_CreateMySprite(GameData::getBtnStr("showSkin", "/button_video.png"),
                                                  [this] {
                                                      playSound(sfx::menuClick);
                                                      onPay();
                                                  }),
                               {.at = middle + Vec2{180, -200}, .depth = 200, .name = "buyBtn", .scale = 0.7f});
        addCaption(buy, "bp_act", 48);
    }
    // The title ends 170 right of the banner's middle and the time starts at 180, so the pair
    // stays joined whatever their lengths. A long translation is held to the title's maximum
    // width.
    MySelfLabelTTF* title = place(banner, textLabel(getLocalString("bp_time") + ":", 28),
                                  {.at = middle + Vec2{170, 20},
                                   .anchor = Anchor::MiddleRight,
                                   .depth = 150,
                                   .colour = timeTitleColour,
                                   .maxWidth = timeTitleWidth});
    title->setShadow(timeShadow);
    mTimeLabel = place(banner, textLabel("", 28),
                       {.at = middle + Vec2{180, 20},
                        .anchor = Anchor::MiddleLeft,
                        .depth = 150,
                        .name = "mTimeLabel",
                        .colour = timeColour});
    mTimeLabel->setShadow(timeShadow);
    // Counts the part of the banner below the window's top: one 900 high moves the inset by 700.
    mTopInset += banner.getHeight() - bannerOverhang;
    // Scheduled before the first update, because that update may find the season over and
    // unschedule the timer; in the other order the timer would be started after it had been
    // cancelled.
    mTimeLabel->schedule(timerKey, 1, [this](float) { updateTimeLabel(); });
    updateTimeLabel();
}

void PassDialog::createProgress()
{
    const Size window = windowSize();
    Node& panel = *place(*this, kvo_CreateSprite("passDialog/tx_jdt_dis.png"),
                         {.at = {window.width / 2, window.height - mTopInset},
                          .anchor = Anchor::TopCentre,
                          .depth = 100,
                          .name = "mProgressPanel"});
    const Size size = panel.getContentSize();
    // Without premium nothing follows the last level, so the bar is shown full and a text replaces
    // the count. With premium the notes go on filling the bar past that level.
    const bool maxedWithoutPremium = !mPremium && mNextLevel > lastLevel;
    place(panel, kvo_CreateSprite("eggReward/ac_yinfu.png"), {.at = {70, size.height / 2}, .depth = 30});
    mProgressBar = place(panel, kvoUIProgressBar::create("passDialog/tx_jd.png", "passDialog/tx_jd_d.png"),
                         {.at = centre(panel), .depth = 20, .name = "mProgressBar"});
    const int into = notesIntoLevel(gameData().getPassNote());
    // The float factor comes first and keeps the division from being done in integers.
    mProgressBar->setPercentage(maxedWithoutPremium ? 100 : 100.0f * into / notesPerLevel);
    const Vec2 end{size.width - 70, size.height / 2};
    // Past the last level a premium player sees a picture in place of the next level's number.
    if (mPremium && mNextLevel > lastLevel) {
        mLevelBadge = place(panel, kvo_CreateSprite("passDialog/tx_bx.png"),
                            {.at = end, .depth = 30, .name = "mLevelBadge", .scale = 0.7f});
    } else {
        mLevelBadge =
            place(panel, kvo_CreateSprite("passDialog/tx_dj.png"), {.at = end, .depth = 30, .name = "mLevelBadge"});
        place(*mLevelBadge, textLabel(std::to_string(nextLevelShown(mLevel)), 31), {.at = centre(*mLevelBadge)});
    }
    // The two branches give different label types, so one is cast to the common base that the
    // conditional needs.
    Label* number = maxedWithoutPremium ? static_cast<Label*>(keyLabel("bp_title4", 29))
                                        : textLabel(std::to_string(into) + " / 1000", 29);
    place(panel, number, {.at = centre(panel), .depth = 40, .name = "progressText"});
    mTopInset += size.height;
}

void PassDialog::createTableView()
{
    const Size window = windowSize();
    // What remains between the header parts and the bottom band, hence built after createTop.
    const Size view{window.width, window.height - mTopInset - mBottomHeight};
    mTable = place(*this, kvoUITableView::create(view, {window.width, rowHeight}),
                   {.at = {0, tableBottom}, .anchor = Anchor::BottomLeft, .depth = 10, .name = "mTableView"});
    // The cell size given at creation is uniform, while the first row and the chest row are
    // taller, so heights are asked row by row.
    mTable->setTabelViewNonFixCellSizeCallback([](int row) { return Size{windowSize().width, heightOf(row)}; });
    mTable->setCellProcessCallback([this] { addOrUpdateItem(mTable->getCurrentIndex()); });
    mTable->cellCount = static_cast<int>(mRows.size());
    // Comes after the callbacks and the count, which it needs to lay out and fill the cells.
    mTable->reloadData();
    if (mOpeningScroll <= 0) return;
    TableView& table = *mTable->getTableView();
    const float content = table.getContainerSize().height;
    // Offsets run from the content's bottom, and the scroll is measured from its top. With content
    // of 5000 and a scroll of 1000, the offset is -(5000 - 1350) = -3650. clampOffset then holds
    // it within the table's range near either end.
    table.setContentOffset(table.clampOffset({0, -(content - (mOpeningScroll + chestRowHeight))}));
}

// Fills the cell for a row, reusing the table's current cell if there is one and adding a new one
// otherwise.
void PassDialog::addOrUpdateItem(int index)
{
    TableViewCell* cell = mTable->getCurrentCell();
    if (!cell) cell = mTable->addCell();
    // A reused cell still carries the item of the row it showed before. Without this the two would
    // lie on top of each other.
    cell->removeChildByName(kvoUITableView::content);
    const float height = heightOf(index);
    cell->setContentSize({windowSize().width, height});
    // The flags are read again each time a cell is filled, so a row whose saved state changed
    // after the dialog opened doesn't come back into view with its old one.
    mRows[index] = withSavedFlags(mRows[index]);
    PassItem* item = place(*cell, PassItem::create(mRows[index]),
                           {.at = {cell->getWidth() / 2, 8}, .name = kvoUITableView::content});
    // Rows before the chest row get their line fitted to the cell's height, as the first row is
    // taller than the others.
    if (index < chestRow) item->updateLine(height);
}

void PassDialog::createBottom()
{
    const Size window = windowSize();
    place(*this, kvo_CreateSprite("passDialog/tx_line_hei.png"),
          {.at = {window.width / 2, mBottomHeight}, .depth = 200});
    MySprite& close = *place(*this,
                             kvo_CreateMySprite("dailyReward/guanbi.png",
                                                [this] {
                                                    playSound(sfx::menuClick);
                                                    onClose();
                                                }),
                             {.at = {window.width / 2, 60}, .depth = 200, .name = "closeBtn"});
    close.setTouchAreaSizeScale(1.25f);
}

void PassDialog::updateTimeLabel()
{
    // Computed afresh from the clock each second instead of counting down, so a late or missed
    // tick doesn't make the display drift.
    const std::int64_t left = seasonEnd - nowSeconds();
    if (left <= 0) {
        // The timer is stopped before closing, and the return keeps the label from being written
        // once the dialog has been removed.
        mTimeLabel->unschedule(timerKey);
        return onClose();
    }
    mTimeLabel->setText(countdownText(left));
}

void PassDialog::onPay()
{
    // Added to the scene and not to this dialog, so it is not one of the children that go when
    // this dialog is removed.
    addToScene(make<PassPurchaseDialog>(), purchaseDepth);
}

void PassDialog::onClose()
{
    // Sent before the removal, which may release this object; nothing here may use the dialog
    // after removeFromParent.
    notifyBool(notice::updateLevelView, true);
    removeFromParent();
}

} // namespace kestrune
