#pragma once

#include "game/platform/function_library.h"
#include "game/ui/dialog.h"

namespace kestrune {

class SearchBar;
class kvoUITableView;

/// The device's songs as the last import listed them, searchable by title. A tap on one offers to play it.
class LocalMusicDialog : public Dialog {
public:
    /// Takes a copy of the last import: a later one does not change an open picker.
    static LocalMusicDialog* create() { return make<LocalMusicDialog>(); }
    LocalMusicDialog();

    /// Fills the result list with the songs whose title holds the key.
    void searchAndPush(std::string_view key);
    void cancelButton();
    void _cellProcess();

private:
    void initView() override;
    void addSearchBar(float notch);
    void showResults();

    std::vector<LocalMusicInfo> mAllSongs;
    std::vector<LocalMusicInfo> mResults;
    const std::vector<LocalMusicInfo>* mShown = &mAllSongs;
    kvoUITableView* mTable = nullptr;
    SearchBar* mSearchBar = nullptr;
};

} // namespace kestrune
