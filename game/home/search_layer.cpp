/*
 * Lays out the search page and switches between its column of short lists and the songs found. The
 * search bar reports through callbacks: a query hides the column and fills the result table, and
 * leaving the search reverses that. A touch listener above everything moves the column itself,
 * since the column's own dragging is turned off, and holds the inner lists still during a vertical
 * drag. The place where the column comes to rest is kept in the game data, from which the next
 * page restores it.
 */
#include "game/home/search_layer.h"

#include "game/home/search_bar.h"
#include "game/home/search_block.h"
#include "game/home/top_bar_layer.h"
#include "game/platform/firebase_analytics_service.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"

#include <cmath>

namespace kestrune {

bool SearchLayer::init()
{
    mSubscriptions.on(notice::searchUpdateText, [this] { updateText(); });
    initView();
    return true;
}

void SearchLayer::initView()
{
    constexpr float bandHeight = 100;
    const float topInset = gameData().getLiuHaiHeight() + TopBarLayer::height;
    // This comes first because the tables and bandY() depend on it. With a height of 1280 and a
    // top inset of 140, the view is 1280 - 100 - 140 - 100 = 940 high and bandY() gives 100 + 940
    // + 50 = 1090, the middle of the band from 1040 to 1140.
    mViewSize = {getWidth(), getHeight() - bottomInset - topInset - bandHeight};
    // The songs are collected once; every search and genre list of this page filters this same
    // list.
    mSearchable = searchableSongs();

    swallowTouches(*this);
    mResultTable = place(*this, make<SongResultTable>(mViewSize, true), {.at = {0, bottomInset}, .depth = 22});
    createEditBox();
    createScrollView();
    addDragCatcher();
}

void SearchLayer::createEditBox()
{
    const FirebaseAnalyticsService* analytics = FirebaseAnalyticsService::getInstance();
    const SearchBar::Events events{
        .search = [this](const std::string& query) { searchAndPush(query); },
        .leave = [this] { hideSearchView(); },
        .beginEmpty = [=] { analytics->trackEvent("SEARCH_PAGE"); },
        .finish = [=](const std::string& query) { analytics->trackSingleEvent("SEARCH_RECORD", "SEARCH_NAME", query); },
    };
    mSearchBar = place(*this, make<SearchBar>(SearchBlock::width, events),
                       {.at = {(getWidth() - SearchBlock::width) / 2, bandY()}, .depth = 19999});
}

void SearchLayer::searchAndPush(const std::string& query)
{
    SongList found = searchSongs(mSearchable, query, isPassCardOpen());
    mGeneralView->setVisible(false);
    // The emptiness has to be read before the list is moved into the table on the next line.
    mSearchBar->showNoResults(found.empty());
    mResultTable->show(std::move(found));
}

void SearchLayer::hideSearchView()
{
    mGeneralView->setVisible(true);
    mResultTable->clear();
}

void SearchLayer::updateText()
{
    mSearchBar->updateText();
    mResultTable->refreshTable();
    for (const ShortList& list : mLists)
        list.table->refreshTable();
}

/// In front of everything, it sees each touch first and decides whether the column or a list in it moves.
void SearchLayer::addDragCatcher()
{
    place(*this, make<Node>(), {.depth = 5000000})
        ->setTouchListener({
            .swallows = false,
            .began =
                [this](const Touch&) {
                    mDrag = Drag::Undecided;
                    mDragStartOffset = mGeneralView->getContentOffset().y;
                    // The drag counts only while the column is shown, not over results or the
                    // genre page.
                    return mGeneralView->isVisible();
                },
            .moved = [this](const Touch& touch) { onDragMoved(touch); },
            .ended = [this](const Touch&) { gameData().setLastSearchPoint(settleDrag()); },
            .cancelled = [this](const Touch&) { settleDrag(); },
        });
}

void SearchLayer::onDragMoved(const Touch& touch)
{
    constexpr float threshold = 10;
    const Vec2 moved = touch.location - touch.start;
    // The first direction to pass the threshold holds for the whole touch, and vertical is tested
    // first. A move of (14, 6) becomes horizontal, while one of (14, 12) becomes vertical.
    if (mDrag == Drag::Undecided && std::abs(moved.y) > threshold) mDrag = Drag::Vertical;
    if (mDrag == Drag::Undecided && std::abs(moved.x) > threshold) mDrag = Drag::Horizontal;
    if (mDrag != Drag::Vertical) return;
    setTouch(false);
    // The offset is the one at the start plus the whole movement, so no error adds up between
    // events. It may leave the valid range until settleDrag brings it back.
    mGeneralView->setContentOffset({0, mDragStartOffset + moved.y});
}

/// Answers where the column comes to rest.
Vec2 SearchLayer::settleDrag()
{
    // The answer is the target of the glide, not the current position, so it can be stored while
    // the column is still moving. Only a touch that ends normally stores it; a cancelled one just
    // settles.
    const Vec2 rest = mGeneralView->clampOffset(mGeneralView->getContentOffset());
    if (rest != mGeneralView->getContentOffset()) mGeneralView->glideTo(rest, 0.1f);
    // Runs after each drag, whatever its direction, so the lists can't stay locked.
    setTouch(true);
    return rest;
}

void SearchLayer::setTouch(bool enabled)
{
    for (const ShortList& list : mLists)
        list.table->getTableView()->setDraggable(enabled);
    mGenreStrip->setDraggable(enabled);
}

} // namespace kestrune
