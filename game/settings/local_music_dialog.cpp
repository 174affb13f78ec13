/*
 * Shows the device's songs in a table that a search bar narrows. Each search refills mResults from
 * mAllSongs, and showResults then points mShown at it and reloads the table. The table asks for
 * its rows through _cellProcess, which reads the song at the current index from mShown.
 */
#include "game/settings/local_music_dialog.h"

#include "game/home/search_bar.h"
#include "game/settings/local_music_frame.h"
#include "game/settings/local_music_item.h"
#include "game/settings/local_music_rules.h"
#include "game/state/game_data.h"
#include "game/ui/table.h"

namespace kestrune {
namespace {

constexpr float rowHeight = 177;
constexpr float tableTopMargin = 320;
constexpr float searchBarDrop = 230; // from the window's top
constexpr float searchBarMargin = 25;

} // namespace

LocalMusicDialog::LocalMusicDialog() : mAllSongs(FunctionLibrary::getInstance()->getLocalMusicList()) {}

void LocalMusicDialog::initView()
{
    const Size window = windowSize();
    const float notch = gameData().getLiuHaiHeight();
    const LocalMusicFrame frame = addLocalMusicFrame(*this);
    place(*frame.titleStrip, keyLabel("select_songs", 40),
          {.at = {window.width / 2, frame.titleStrip->getHeight() / 4 - 100 - notch}, .depth = 1});

    // The table stands on the window's bottom edge and ends 320 plus the notch below the top,
    // which is 90 below the search bar's position.
    mTable = kvoUITableView::create({window.width, window.height - tableTopMargin - notch}, {window.width, rowHeight});
    place(*this, mTable, {.at = {window.width / 2, 0}, .anchor = Anchor::BottomCentre});
    mTable->setCellProcessCallback([this] { _cellProcess(); });
    mTable->cellCount = static_cast<int>(mShown->size());
    mTable->reloadData();
    addSearchBar(notch);
}

void LocalMusicDialog::addSearchBar(float notch)
{
    const Size window = windowSize();
    SearchBar::Events events{
        .search =
            [this](const std::string& text) {
                // The key is put in lower case here, before searchSongs sees it; searchAndPush
                // passes on what it gets unchanged.
                searchAndPush(lowerAscii(text));
                mSearchBar->showNoResults(mResults.empty());
                showResults();
            },
        .leave = [this] { cancelButton(); },
    };
    mSearchBar = place(*this, make<SearchBar>(window.width - 2 * searchBarMargin, std::move(events)),
                       {.at = {searchBarMargin, window.height - searchBarDrop - notch}, .depth = 18});
}

void LocalMusicDialog::searchAndPush(std::string_view key)
{
    mResults = searchSongs(mAllSongs, key);
}

/// The search bar has emptied its field and drawn itself back; the list shows every song again.
void LocalMusicDialog::cancelButton()
{
    searchAndPush("");
    mSearchBar->showNoResults(false);
    showResults();
}

void LocalMusicDialog::showResults()
{
    mShown = &mResults;
    // The count has to follow mShown before the reload, since _cellProcess uses the table's index
    // on that list without a check of its own.
    mTable->cellCount = static_cast<int>(mShown->size());
    mTable->reloadData();
}

void LocalMusicDialog::_cellProcess()
{
    const LocalMusicInfo& song = (*mShown)[mTable->getCurrentIndex()];
    // A row that the table hands back is refilled with the new song; only when there is none is a
    // cell added and an item created for it.
    if (auto* row = mTable->reusedContent<LocalMusicItem>()) return row->updateView(song);
    Node& cell = *mTable->addCell();
    place(cell, LocalMusicItem::create(song),
          {.at = centre(cell), .anchor = Anchor::BottomCentre, .name = kvoUITableView::content, .tag = 0});
}

} // namespace kestrune
