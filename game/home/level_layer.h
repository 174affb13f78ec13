#pragma once

#include "game/home/song_cells.h"
#include "game/ui/layout.h"

namespace kestrune {

class SearchBar;
struct HttpResponse;

/// The song-list page: the rows of the chosen tab, each tab scrolled to where the player left it.
class LevelLayer : public Layer {
public:
    LevelLayer();
    bool init() override;

    /// Fills the visible rows again.
    void updateView() { mTable->refreshTable(); }
    const SongList& getRows() const { return mRows; }

    // The header of the day's note songs, which this version does not show: level_layer_extras.cpp
    void showEvent();
    void hideEvent();

    // A search box over the list, which this version does not show either
    void createEditBox();
    void showSearchNode() { setSearchShown(true); }
    void hideSearchNode() { setSearchShown(false); }

    /// The answer to a direct request for the all-time board, which opens the older leaderboard page. Nothing in
    /// this version asks for it.
    static void onHttpRequestCompleted(const HttpResponse& response);

private:
    static constexpr float tableBottom = 97;
    static constexpr float topBand = 142; ///< the top bar and the tabs

    void onExit() override { saveOffset(); }
    void initView();
    void changeList(int listType);
    void upDateItenLiset(int listType);
    void numberRows();
    void saveOffset() const;
    void restoreOffset(HomeTab tab);
    /// Where to scroll to show the song just played, which is then forgotten.
    std::optional<float> getListMovePostY() const;
    std::optional<float> offsetOf(const SongRecordModel& record) const;
    void slideIn();
    void gotoDot();

    void setSearchShown(bool shown);
    void searchAndPush(const std::string& query);
    void showItemList();

    kvoUITableView* mTable = nullptr;
    SongList mRows;
    float mListHeight = 0;
    int mShownType;
    bool mFirstChange = true;
    Subscriptions mSubscriptions;

    Weak<Node> mHeader;
    SearchBar* mSearchBar = nullptr;
    SongResultTable* mResultTable = nullptr;
};

} // namespace kestrune
