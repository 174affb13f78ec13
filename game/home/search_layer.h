#pragma once

#include "game/home/song_cells.h"
#include "game/ui/layout.h"

#include <array>

namespace kestrune {

class SearchBar;
class SearchBlock;

/// The search page. Under the search field it shows the general page (a column of short lists and the genres), the
/// songs found, one list in full, or all genres.
class SearchLayer : public Layer {
public:
    static SearchLayer* create() { return make<SearchLayer>(); }
    bool init() override;

    /// Opens a short list in full, or the songs of a genre; see `listCode`.
    void showGeneralFrom(int code);
    /// Opens the page of all genres.
    void createGenresScrollView();
    /// Back to the general page from either.
    void hideGeneral();
    /// Puts the day's note songs at the top of the column, which this version does not do.
    void createActivity();

private:
    struct ShortList {
        SongList songs;
        SearchBlock* block = nullptr;
        kvoUITableView* table = nullptr;
        Node* moreButton = nullptr;
    };
    enum class Drag { Undecided, Vertical, Horizontal };

    static constexpr float bottomInset = 100;

    // search_layer.cpp
    void initView();
    void createEditBox();
    void searchAndPush(const std::string& query);
    void hideSearchView();
    void updateText();
    void addDragCatcher();
    void onDragMoved(const Touch& touch);
    Vec2 settleDrag();
    void setTouch(bool enabled);
    /// The middle of the band that holds the search field or a title.
    float bandY() const { return bottomInset + mViewSize.height + 50; }

    // search_layer_lists.cpp
    void createScrollView();
    void createAllTab();
    void addShortList(int code);
    void fillShortList(int code);
    void _cellProcessGeneral(const ShortList& list);
    void createGenresView();
    void sortAllTab();
    void addBlock(Node* block);
    MySprite* genreButton(const SongSortModel& genre);
    void clickGenres(int code);
    void createGeneralTitle(std::string_view key);

    Size mViewSize;
    SongList mSearchable;
    SearchBar* mSearchBar = nullptr;
    SongResultTable* mResultTable = nullptr;
    Weak<Node> mTitleRow;
    Weak<ScrollView> mGenrePage;

    ScrollView* mGeneralView = nullptr;
    ScrollView* mGenreStrip = nullptr;
    std::array<ShortList, listCode::Count> mLists;
    std::vector<Node*> mBlocks; ///< from the bottom
    Weak<Node> mActivityBlock;

    Drag mDrag = Drag::Undecided;
    float mDragStartOffset = 0;
    Subscriptions mSubscriptions;
};

} // namespace kestrune
