#pragma once

// Which songs each list shows, in what order, and where.

#include "game/songs/song_record_model.h"

#include <optional>

namespace kestrune {

using SongList = std::vector<SongRecordModel*>;

/// The tabs of the home list, from the left.
enum class HomeTab { All, Pack, New, Hot, Favorites, Hard };

/// The tabs that exist. A tab's `HomeListViewType` is its place among them, from 1.
std::vector<HomeTab> homeTabs(bool packHidden);
std::optional<HomeTab> tabOfListType(int listType, bool packHidden);

/// Whether the pass card is in season; its artist's songs are hidden otherwise.
bool isPassCardOpen();
bool songIsVisible(const SongRecordModel& record, bool passCardOpen);

/// The rows of a tab, in the order shown.
SongList songsOfTab(HomeTab tab);
/// Brings the songs of these ids to the front, in this order.
void putTopSongsFirst(SongList& rows, const std::vector<int>& topIds);

/// The offset that puts a row's bottom edge `lift` above the view's bottom, but never above the list's top. Nothing
/// when the list would have to scroll past its end.
std::optional<float> offsetShowing(float rowBottom, float lift, float viewHeight, float contentHeight);

/// `rewardList` has a "0" for each gift not taken; a gift is earned for every five stars.
bool hasClaimableGift(std::string_view rewardList, int stars);
/// The first star banner with a gift to claim, or null.
SongRecordModel* bannerWithClaimableGift();

// The search page

/// The short lists, by their codes. The code of a genre is its id plus `genreCodeBase`.
namespace listCode {
enum : int { New = 0, Hot = 1, Favorites = 2, Hard = 3, Count = 4 };
}
inline constexpr int genreCodeBase = 10;

bool belongsToShortList(const SongRecordModel& record, int code);
SongList songsOfShortList(int code);
/// The records that are songs, in catalogue order.
SongList searchableSongs();
SongList songsOfGenre(const SongList& songs, int genreId);
/// Only A to Z match their small forms. An empty query matches everything.
bool textMatches(std::string_view text, std::string_view query);
/// By file name or title.
bool nameMatches(const SongRecordModel& song, std::string_view query);
/// By file name, title or author.
SongList searchSongs(const SongList& songs, std::string_view query, bool passCardOpen);

} // namespace kestrune
