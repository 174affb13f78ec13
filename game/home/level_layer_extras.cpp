/*
 * Builds the parts of the level list beyond its plain table: the note song header, the search bar
 * and the result table. The first showEvent makes the header, and later ones just show it again,
 * while createEditBox makes the search parts once. The bar's two events then switch between the
 * lists: a query hides mTable and fills mResultTable, and leaving the search undoes both.
 */
#include "game/backend/rank_dialog.h"
#include "game/home/level_layer.h"
#include "game/home/note_song_panels.h"
#include "game/home/search_bar.h"
#include "game/state/game_data.h"

namespace kestrune {
namespace {

constexpr float searchBandHeight = 120;

} // namespace

void LevelLayer::showEvent()
{
    if (!mHeader) {
        const auto rebuild = [this] {
            // Visibility has to be read while the header still exists. A hidden header is not
            // rebuilt here, since showEvent makes a new one when it finds none.
            const bool wasShown = mHeader->isVisible();
            discard(mHeader);
            if (wasShown) showEvent();
        };
        mHeader = place(*this, makeNoteSongHeader(rebuild),
                        {.at = perVec(*this, 0.5f, 1) - Vec2{0, topBand + gameData().getLiuHaiHeight()}, .depth = 100});
    }
    mHeader->setVisible(true);
}

void LevelLayer::hideEvent()
{
    if (mHeader) mHeader->setVisible(false);
}

void LevelLayer::createEditBox()
{
    if (mSearchBar) return;
    const SearchBar::Events events{.search = [this](const std::string& query) { searchAndPush(query); },
                                   .leave = [this] { showItemList(); }};
    mSearchBar = place(*this, make<SearchBar>(getWidth() - 50, events),
                       {.at = {25, getHeight() - 200 - gameData().getLiuHaiHeight()}, .depth = 19999, .hidden = true});
    mResultTable = place(*this, make<SongResultTable>(Size{getWidth(), mListHeight - searchBandHeight}, false),
                         {.at = {0, tableBottom}, .depth = 22});
}

void LevelLayer::setSearchShown(bool shown)
{
    if (!mSearchBar) return;
    mSearchBar->setVisible(shown);
    // An open search bar takes 120 points off the list's height, the same band that mResultTable
    // leaves free.
    mTable->getTableView()->setContentSize({getWidth(), mListHeight - (shown ? searchBandHeight : 0)});
    mTable->reloadData();
}

void LevelLayer::searchAndPush(const std::string& query)
{
    SongList found = searchableSongs();
    std::erase_if(found, [&](const SongRecordModel* song) { return !nameMatches(*song, query); });
    mTable->setVisible(false);
    mSearchBar->showNoResults(found.empty());
    mResultTable->show(std::move(found));
}

void LevelLayer::showItemList()
{
    mTable->setVisible(true);
    mResultTable->clear();
}

void LevelLayer::onHttpRequestCompleted(const HttpResponse& response)
{
    onAllTimeBoardReply(response);
}

} // namespace kestrune
