/*
 * Fills the search page's column with short lists and a strip of genres, and opens any of them in
 * full. Blocks are created from the bottom up into mBlocks, and sortAllTab turns that order and
 * their visibility into positions. A full view puts a title row in place of the search bar and
 * uses the shared result table, or a page of genre buttons; hideGeneral undoes both. One integer
 * code names what to open: a short list's index, or a genre's id plus an offset.
 */
#include "game/home/note_song_panels.h"
#include "game/home/search_bar.h"
#include "game/home/search_block.h"
#include "game/home/search_item.h"
#include "game/home/search_layer.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/ui/lettering.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr int longestShortList = 10;
constexpr int songsForMoreButton = 3;
constexpr int highestGenreId = 9;
constexpr char genresKey[] = "song_genre";
// A genre's name on its button: left of the button's picture, in the language of the game.
constexpr Lettering genreName{.at = {20, 140}, .size = 42, .width = 200, .shadow = 2, .anchor = Anchor::MiddleLeft};

struct ListLook {
    std::string_view key;
    std::string_view header;
};

/// By `listCode`.
constexpr ListLook listLooks[] = {
    {"New_songs", "searchDialog/ss_2new.png"},
    {"Hot_songs", "searchDialog/ss_3hot.png"},
    {"Favorites", "searchDialog/ss_5fa.png"},
    {"Hard_songs", "searchDialog/ss_6hard.png"},
};

} // namespace

void SearchLayer::createScrollView()
{
    mGeneralView = place(*this, make<ScrollView>(mViewSize, ScrollView::Direction::Vertical),
                         {.at = {0, bottomInset}, .depth = 10, .name = "scrollview"});
    // The column is moved by the page's own drag catcher, so the view must not scroll by itself as
    // well.
    mGeneralView->setDraggable(false);
    createAllTab();
    sortAllTab();
    const Vec2 last = gameData().getLastSearchPoint();
    // The stored point is used only if it still fits, as the column may have become shorter since.
    // This has to follow sortAllTab, which sets the size that clampOffset needs and scrolls to the
    // start.
    if (mGeneralView->clampOffset(last) == last) mGeneralView->setContentOffset(last);
}

void SearchLayer::createAllTab()
{
    // The first block added lies lowest, so the page reads New, Hot, genres, Favorites, Hard from
    // the top.
    addShortList(listCode::Hard);
    addShortList(listCode::Favorites);
    createGenresView();
    addShortList(listCode::Hot);
    addShortList(listCode::New);
}

void SearchLayer::addBlock(Node* block)
{
    // The height of 0 is provisional; sortAllTab has to run after the last block is added.
    mBlocks.push_back(place(mGeneralView->getContainer(), block, {.at = {getWidth() / 2, 0}}));
}

void SearchLayer::addShortList(int code)
{
    ShortList& list = mLists[code];
    list.block = make<SearchBlock>(listLooks[code].key, listLooks[code].header);
    // Set before addMoreButton, which copies the tag to the button.
    list.block->setTag(code);
    list.moreButton = list.block->addMoreButton([this, code] { showGeneralFrom(code); });
    list.table =
        place(*list.block, kvoUITableView::create(SearchBlock::listSize, {170, SearchBlock::listSize.height}, false),
              {.anchor = Anchor::BottomLeft, .depth = 22, .name = listLooks[code].key, .tag = code});
    // The reference to the list stays valid because mLists is an array inside the layer and its
    // elements never move.
    list.table->setCellProcessCallback([this, &list] { _cellProcessGeneral(list); });
    addBlock(list.block);
    // Comes last, as it uses the block, the button and the table made above.
    fillShortList(code);
}

void SearchLayer::fillShortList(int code)
{
    ShortList& list = mLists[code];
    list.songs = songsOfShortList(code);
    const int count = static_cast<int>(list.songs.size());
    // Only an empty Favorites block disappears; the other lists keep their place even when empty.
    // A change here takes effect on the layout with the next sortAllTab.
    list.block->setVisible(count > 0 || code != listCode::Favorites);
    list.moreButton->setVisible(count >= songsForMoreButton);
    // The table shows ten songs at most, but the list keeps them all for the full view: of 14
    // songs, 10 get a cell and the "more" button opens 14.
    list.table->cellCount = std::min(count, longestShortList);
    list.table->reloadData();
}

void SearchLayer::_cellProcessGeneral(const ShortList& list)
{
    SongRecordModel* record = list.songs[list.table->getCurrentIndex()];
    // A reused cell only changes its record. Its search name stays right, because it is the name
    // of this table, set when the cell was first built.
    if (auto* item = list.table->reusedContent<SearchItem>()) return item->updateItem(record);
    Node& cell = *list.table->addCell();
    place(cell, SearchItem::create(record), {.at = centre(cell), .name = kvoUITableView::content})
        ->setSearchName(list.table->getName());
}

void SearchLayer::createGenresView()
{
    constexpr int columnWidth = 250;
    auto* block = make<SearchBlock>(genresKey, "searchDialog/ss_4fenlei.png");
    block->setTag(5);
    block->addMoreButton([this] { createGenresScrollView(); });
    mGenreStrip = place(*block, make<ScrollView>(SearchBlock::listSize, ScrollView::Direction::Horizontal),
                        {.depth = 10, .name = "mLittleGenresView"});
    int count = 0;
    for (const SongSortModel* genre : SongManger::getInstance()->getSongSortList()) {
        place(mGenreStrip->getContainer(), genreButton(*genre),
              {.at = {columnWidth * (count / 2) + 10, count % 2 == 0 ? 170 : 35},
               .anchor = Anchor::BottomLeft,
               .scale = 0.7f});
        ++count;
    }
    // The division rounds down, so the added 1 makes room for a half-filled column: seven genres
    // need four columns, 250 * (7 / 2 + 1) + 10 = 1010.
    mGenreStrip->setContainerSize({columnWidth * (count / 2 + 1) + 10, SearchBlock::listSize.height});
    addBlock(block);
}

void SearchLayer::sortAllTab()
{
    float height = 0;
    for (Node* block : mBlocks) {
        // A hidden block takes no height, so those above it close the gap. With five blocks of
        // 371, the third starts at 742, or at 371 when Favorites is hidden.
        if (!block->isVisible()) continue;
        block->setPositionY(height);
        height += block->getHeight();
    }
    mGeneralView->setContainerSize({getWidth(), height});
    // Any new layout puts the column back at its start, so a position to be kept has to be set
    // afterwards.
    mGeneralView->scrollToStart();
}

MySprite* SearchLayer::genreButton(const SongSortModel& genre)
{
    // Genre 3 gets code 13, clear of the short lists' codes 0 to 3; showGeneralFrom subtracts the
    // base again.
    const int code = genre.getID() + genreCodeBase;
    MySprite* button = listButton(
        genre.getImgPath(), [this, code] { clickGenres(code); }, EClickEffect::None);
    button->setIsSwallowAllDirection(true);
    button->setTag(code);
    letter(*button, genre.getName(), genreName);
    return button;
}

void SearchLayer::createGenresScrollView()
{
    constexpr int rowHeight = 200;
    createGeneralTitle(genresKey);
    mGenrePage = place(*this, make<ScrollView>(mViewSize, ScrollView::Direction::Vertical),
                       {.at = {0, bottomInset}, .depth = 10, .name = "scrollview"});
    mGenrePage->setContainerSize(mViewSize);
    int count = 0;
    for (const SongSortModel* genre : SongManger::getInstance()->getSongSortList()) {
        place(mGenrePage->getContainer(), genreButton(*genre),
              {.at = mViewSize.at(0.5f, 1) + Vec2{count % 2 == 0 ? -175 : 175, -rowHeight * (count / 2)},
               .anchor = Anchor::TopCentre});
        ++count;
    }
}

void SearchLayer::clickGenres(int code)
{
    // The order matters: hideGeneral removes the genre page but also empties the result table, so
    // it would wipe out the genre's songs if it ran second.
    hideGeneral();
    showGeneralFrom(code);
}

/// Puts a title and a back button in the search field's place, and clears the page below them.
void SearchLayer::createGeneralTitle(std::string_view key)
{
    mGeneralView->setVisible(false);
    mSearchBar->setVisible(false);
    // Removes an earlier title, so that opening one view from another never leaves two rows.
    discard(mTitleRow);
    mTitleRow = place(*this, make<Node>(), {.at = {getWidth() / 2, bandY()}, .depth = 200});
    if (!key.empty()) place(*mTitleRow, keyLabel(key, 42), {.depth = 100, .colour = {209, 225, 248}, .maxWidth = 480});
    place(*mTitleRow, closeButton("searchDialog/ss_back.png", [this] { hideGeneral(); }), {.at = {-290, 0}});
}

void SearchLayer::showGeneralFrom(int code)
{
    SongList songs;
    std::string key;
    if (code >= 0 && code < listCode::Count) {
        // A copy, so the short list keeps its songs when the result table takes these over.
        songs = mLists[code].songs;
        // An unknown code passes both branches and opens an empty list with only the back button
        // above it.
        key = listLooks[code].key;
    } else if (const int genreId = code - genreCodeBase; genreId >= 1 && genreId <= highestGenreId) {
        songs = songsOfGenre(mSearchable, genreId);
        if (const SongSortModel* genre = SongManger::getInstance()->getSongSortByID(genreId)) key = genre->getName();
    }
    createGeneralTitle(key);
    // The key also becomes the table's name, and with it the search name of the rows built for it.
    mResultTable->show(std::move(songs), key);
}

void SearchLayer::hideGeneral()
{
    discard(mTitleRow);
    discard(mGenrePage);
    hideSearchView();
    mSearchBar->setVisible(true);
    // Songs may have become favorites, or stopped being so, in the list just closed. The refill
    // can show or hide the block, so it has to come before sortAllTab.
    fillShortList(listCode::Favorites);
    sortAllTab();
}

void SearchLayer::createActivity()
{
    // The old block has to leave mBlocks while the weak pointer still knows it; otherwise
    // sortAllTab would use a pointer to a discarded node.
    std::erase(mBlocks, mActivityBlock.get());
    discard(mActivityBlock);
    mActivityBlock = makeNoteSongBlock([this] { createActivity(); });
    // Added last, the block lands on top of the column. Without one, the column is simply stacked
    // again.
    if (mActivityBlock) addBlock(mActivityBlock);
    sortAllTab();
}

} // namespace kestrune
