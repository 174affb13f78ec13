/*
 * Builds the leaderboard page, switches between its three boards and turns replies into lists.
 * Control runs from onEnter through initView to createTab, which ends by clicking the remembered
 * tab; clickTab then shows a board already built or asks for it, and the reply comes back through
 * onGetLeaderboard to createRank. mTouchRankType holds the picked tab and decides which board node
 * is visible, while mBoardNodes keeps the lists built so far. createRank also brings up the
 * player's own panel, so that panel does not exist until a first board has arrived.
 */
#include "game/backend/pk_dialog.h"

#include "engine/core/action.h"
#include "game/backend/rank_item.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/state/calendar.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/layout.h"
#include "game/ui/table.h"

#include <fmt/format.h>

#include <ctime>

namespace kestrune {
namespace {

// The order has to match the board numbers: a tab's position becomes its tag, and clickTab uses
// the tag as the board and as an index into tabAnalytics.
constexpr const char* tabKeys[] = {"ALL", "WEEK", "MONTH"};
constexpr const char* tabAnalytics[] = {"all", "week", "month"};
constexpr int tabOpacity = 178;
constexpr float spinSeconds = 2.5f;
constexpr float rowHeight = 111;
constexpr Colour titleColour{205, 232, 255};

std::tm localDate(std::time_t time)
{
    std::tm date{};
    localtime_r(&time, &date);
    return date;
}

// tm_year counts from 1900 and tm_mon from 0, so 124, 0 and 5 give "2024.01.05".
std::string dateText(const std::tm& date)
{
    return fmt::format("{}.{:02}.{:02}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
}

/// From this week's Monday to its Sunday, in local time.
std::string weekText(std::time_t now)
{
    constexpr int sixDays = 6 * secondsPerDay;
    const int weekday = localDate(now).tm_wday;
    // tm_wday is 0 on Sunday, which closes the week here, so nothing is added; 7 - 0 would run on
    // to the next Sunday. On a Wednesday (3) four days are added, and six days back from that
    // Sunday is the Monday two days ago.
    const std::time_t sunday = now + (weekday == 0 ? 0 : (7 - weekday) * secondsPerDay);
    return dateText(localDate(sunday - sixDays)) + "-" + dateText(localDate(sunday));
}

/// From the first of this month to the first of the next.
std::string monthText(std::time_t now)
{
    std::tm first = localDate(now);
    first.tm_mday = 1;
    std::tm next = first;
    // December (11) wraps to 0 and takes the year up by one. The copy's weekday and day of the
    // year go stale, but dateText reads the year, month and day alone.
    next.tm_mon = (first.tm_mon + 1) % 12;
    next.tm_year = first.tm_year + (first.tm_mon == 11 ? 1 : 0);
    return dateText(first) + "-" + dateText(next);
}

} // namespace

PkDialog::PkDialog() : mTouchRankType(LeaderboardData::getInstance()->getRankType())
{
    mSubscriptions.on(notice::pkDialogCreateTab, [this] { createTab(); });
    mSubscriptions.on(notice::pkDialogUpdateText, [this] { updateText(); });
    mSubscriptions.on(notice::pkDialogUpdateProfile, [this] { updateProfile(); });
}

void PkDialog::onEnter()
{
    Node::onEnter();
    initView();
}

void PkDialog::onExit()
{
    Node::onExit();
    unscheduleAll();
    RuskavenClientLibrary::getInstance()->cleanGetLeaderboardCallback();
}

void PkDialog::initView()
{
    GameData& data = gameData();
    // Without a network or a server time the page ends at the error view and no tabs are made. The
    // week and month titles are reckoned from that time as well.
    if (!data.getIsNetworkConnected() || data.getServerTime() == 0) return createNetwordErr();
    // A false return leaves no upload to wait for, so the tabs are made at once; otherwise the
    // notice makes them.
    if (!uploadBeforeBoard("PkDialog::initView", [] { notify(notice::pkDialogCreateTab); })) createTab();
}

void PkDialog::createTab()
{
    // The tabs can be asked for directly and by notice. A second set would lie over the first and
    // leave mTabs with six entries.
    if (!mTabs.empty()) return;
    const Size window = windowSize();
    const float width = window.width / 3;
    Node& bar =
        *place(*this, make<Node>(), {.at = {window.width / 2, window.height - 66 - gameData().getLiuHaiHeight()}});
    for (int i = 0; i < 3; ++i) {
        // Positions count from the bar's middle: in a window 720 wide each tab is 240 wide and
        // they stand at -240, 0 and 240, with the dividers at -120 and 120.
        const float x = width * i - width;
        MySprite* button =
            place(bar,
                  kvo_CreateMySprite(
                      "homeScene/scene_1/sy_bt_3.png", [this](MySprite* tab) { clickTab(tab); }, EClickEffect::None),
                  {.at = {x, 0}, .anchor = Anchor::TopCentre, .depth = 10, .tag = i, .opacity = 0});
        button->setScaleX(width / button->getWidth());
        Node* label = place(bar, keyLabel(tabKeys[i], 32),
                            {.at = {x, -36}, .depth = 100, .name = "tabLabel", .opacity = tabOpacity});
        mTabs.push_back({button, label});
    }
    for (const float x : {-width / 2, width / 2})
        place(bar, kvo_CreateSprite("homeScene/scene_1/sy_pic_3.png"),
              {.at = {x, 0}, .anchor = Anchor::TopCentre, .depth = 100});
    Sprite* underline = kvo_CreateSprite("homeScene/scene_1/sy_pic_2.png");
    place(bar, underline, {.at = {window.width / std::max(underline->getWidth(), 1.0f), -36}, .depth = 100});
    const int selected = LeaderboardData::getInstance()->getRankType();
    // A stored rank type that is none of the three boards cannot index mTabs, so the week is
    // opened instead.
    clickTab(mTabs[isNoteBoard(selected) ? selected : WeekBoard].button);
}

void PkDialog::clickTab(MySprite* tab)
{
    if (!tab) return;
    mTouchRankType = tab->getTag();
    if (isNoteBoard(mTouchRankType))
        FirebaseAnalyticsService::getInstance()->trackSingleEvent("Leaderboard_Page_Click", "page",
                                                                  tabAnalytics[mTouchRankType]);
    // LeaderboardData keeps the choice after this page has gone, and createTab reads it when the
    // next page opens.
    LeaderboardData::getInstance()->setRankType(mTouchRankType);
    for (const Tab& each : mTabs) {
        const bool selected = each.button == tab;
        // The picked tab is disabled, so tapping it again cannot ask for the same board twice.
        each.button->setEnabled(!selected);
        each.button->setOpacity(selected ? 255 : 0);
        each.label->setOpacity(selected ? 255 : tabOpacity);
    }
    addSpinner();
    gameData().firstUserName();

    // A hidden list stays built, so coming back to its tab needs no request.
    for (int board = AllTimeBoard; board <= MonthBoard; ++board)
        if (mBoardNodes[board] && board != mTouchRankType) mBoardNodes[board]->setVisible(false);
    if (isNoteBoard(mTouchRankType) && mBoardNodes[mTouchRankType]) {
        removeSpinner();
        // The error of another board would lie over this one's list.
        destroyNetwordErr();
        mBoardNodes[mTouchRankType]->setVisible(true);
        return updateTopLabel();
    }
    // The reply can arrive after the page has gone, hence the Weak reference that is checked
    // before use.
    RuskavenClientLibrary::getInstance()->getLeaderboard(
        noteBoardNames[isNoteBoard(mTouchRankType) ? mTouchRankType : AllTimeBoard], "",
        [page = Weak<PkDialog>(this)](const ReplyText& board, const ReplyText& json) {
            if (page) page->onGetLeaderboard(board, json);
        });
}

void PkDialog::onGetLeaderboard(const ReplyText& boardName, const ReplyText& json)
{
    if (!boardName || !json) return createNetwordErr();
    destroyNetwordErr();
    createRank(LeaderboardData::getInstance()->takeReply(*boardName, *json));
}

void PkDialog::createRank(int board)
{
    removeSpinner();
    // A second reply for the same board replaces its list instead of laying another over it.
    discard(mBoardNodes[board]);
    const Size window = windowSize();
    const float notch = gameData().getLiuHaiHeight();
    // A reply that comes after the player has changed tabs is built hidden, ready for clickTab to
    // show.
    Node& boardNode = *place(*this, make<Node>(), {.hidden = board != mTouchRankType});
    mBoardNodes[board] = &boardNode;
    addTitle(boardNode, board);

    auto* table =
        kvoUITableView::create({window.width - 50, window.height - notch - 600}, {window.width - 50, rowHeight}, true);
    place(boardNode, table, {.at = {window.width / 2, 400}, .anchor = Anchor::BottomCentre, .depth = 1});
    table->setCellProcessCallback([table, board] { fillRankCell(*table, board); });
    // The callback and the count have to be in place before reloadData, which fills the list from
    // them. The count is fixed, however many lines were received.
    table->cellCount = boardSize;
    table->reloadData();
    createRankNode();
}

void PkDialog::addTitle(Node& boardNode, int board)
{
    const Size window = windowSize();
    const float top = window.height - gameData().getLiuHaiHeight();
    if (board != AllTimeBoard) {
        const std::time_t now = gameData().getServerTime();
        const std::string dates = board == WeekBoard ? weekText(now) : monthText(now);
        place(boardNode, keyLabel(dates, 34),
              {.at = {window.width / 2, top - 172}, .depth = 10, .colour = titleColour});
        return;
    }
    Node* title = place(boardNode, keyLabel("global_leaderboard", 34),
                        {.at = {window.width / 2, top - 170}, .depth = 10, .name = "title", .colour = titleColour});
    mAllTimeTitle = title;
    for (int side = 0; side < 2; ++side) {
        Node* flourish =
            place(boardNode, kvo_CreateSprite("storeBanner/lines.png"), {.anchor = Anchor::MiddleRight, .depth = 10});
        // The picture is anchored at its right edge, so flipping it makes it run rightwards from
        // its position, as placeBeside expects of the right-hand one.
        if (side == 1) flourish->setScaleX(-1);
        mTitleFlourishes[side] = flourish;
    }
    // The flourishes have no proper position until updateText measures the title.
    updateText();
}

void fillRankCell(kvoUITableView& table, int board)
{
    const int index = table.getCurrentIndex();
    TableViewCell* cell = table.getCurrentCell();
    if (!cell) cell = table.addCell();
    const RankItemInfo entry = LeaderboardData::getInstance()->getRankFromIndex(index, board);
    // A cell that already carries a line is refilled; adding another would stack two lines in one
    // cell.
    if (auto* item = cell->getChildByName<RankItem>("itemNode")) return item->updateItem(index, entry);
    place(*cell, RankItem::create(index, entry), {.at = {cell->getWidth() / 2 - 340, 0}, .name = "itemNode"});
}

void PkDialog::addSpinner()
{
    // Tabs can be changed before a reply comes, and mSpinner can point to one spinner only, so the
    // earlier one goes first.
    removeSpinner();
    mSpinner = place(*this, kvo_CreateSprite("circle_progress.png"), {.at = windowCentre(), .depth = 200});
    mSpinner->runAction(act::forever(act::rotateBy(spinSeconds, 360)));
}

void PkDialog::removeSpinner()
{
    discard(mSpinner);
}

float PkDialog::getTopNum(float own, float threshold)
{
    constexpr float lowest = 0.01f;
    // No board has come yet: nobody is ahead of a player with notes, and everybody of one without.
    if (threshold <= 0) return own > 0 ? lowest : 100;
    // The floor keeps a tiny share from being printed as 0.00%: 0.003 becomes 0.01.
    return std::max(topPercent(own, threshold), lowest);
}

} // namespace kestrune
