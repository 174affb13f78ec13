/*
 * Decides which song records belong to each tab, short list, genre and search, and in what order.
 * The lists are made by filtering with a test, so they hold pointers to the manager's records in
 * catalogue order unless a tab rearranges them. Being unlocked or public, the pass card's season
 * and the record's type decide what is shown, though not each list applies all three. A few
 * helpers work out scroll offsets and gifts for star banners.
 */
#include "game/home/song_lists.h"

#include "game/events/pass_card_manager.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/text.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr int newBadge = 1;
constexpr int hotBadge = 2;
constexpr char passArtistTag[] = "Quenvoril";

const SongList& allRecords()
{
    return SongRecordManager::getInstance()->getRecords();
}

template <typename Test>
SongList where(const SongList& records, Test test)
{
    SongList found;
    for (SongRecordModel* record : records)
        if (test(*record)) found.push_back(record);
    return found;
}

bool isListed(const SongRecordModel& record)
{
    return record.getIsUnLock() || record.getIsPublic();
}

bool isHard(const SongRecordModel& record)
{
    return record.getHardType() == 1 || record.getHardType() == 2;
}

bool isSpentBanner(const SongRecordModel& record)
{
    if (record.getItemType() != itemType::StarBanner) return false;
    const SongRecordModel* banner = SongRecordManager::getInstance()->getCurBannerRecord(record.getIsSceneType());
    // Spent means that all five gifts are taken; the list may be stored with or without a closing
    // comma. A list such as "1,1,0,1,1" keeps the banner, and so does a missing banner record.
    return banner && (banner->getBannerRewardList() == "1,1,1,1,1" || banner->getBannerRewardList() == "1,1,1,1,1,");
}

bool belongsToTab(const SongRecordModel& record, HomeTab tab)
{
    // The pack tab skips this check, so its songs appear even when they are neither unlocked nor
    // public.
    if (tab != HomeTab::Pack && !(isListed(record) && songIsVisible(record, isPassCardOpen()))) return false;
    switch (tab) {
    case HomeTab::All: return record.getItemType() != itemType::DeviceMusic && !isSpentBanner(record);
    case HomeTab::Pack: return record.getSongTagStr() == "DidereDoro_iap" || record.getSongTagStr() == "DidereDoro";
    case HomeTab::New: return record.getIsHot() == newBadge;
    case HomeTab::Hot: return record.getIsHot() == hotBadge;
    case HomeTab::Favorites: return record.getIsCollection() || record.getItemType() == itemType::DeviceMusic;
    case HomeTab::Hard: return isHard(record);
    }
    return false;
}

} // namespace

std::vector<HomeTab> homeTabs(bool packHidden)
{
    using enum HomeTab;
    std::vector tabs{All, Pack, New, Hot, Favorites, Hard};
    // Removing the pack tab moves the later ones down: list type 2 means Pack when it is shown and
    // New when it is hidden, and type 6 then has no tab.
    if (packHidden) std::erase(tabs, Pack);
    return tabs;
}

std::optional<HomeTab> tabOfListType(int listType, bool packHidden)
{
    const std::vector<HomeTab> tabs = homeTabs(packHidden);
    if (listType < 1 || listType > std::ssize(tabs)) return std::nullopt;
    return tabs[listType - 1];
}

bool isPassCardOpen()
{
    return PassCardManager::getPassCardTime() > 0;
}

bool songIsVisible(const SongRecordModel& record, bool passCardOpen)
{
    return record.getSongTagStr() != passArtistTag || record.getIsUnLock() || passCardOpen;
}

SongList songsOfTab(HomeTab tab)
{
    SongList rows = where(allRecords(), [tab](const SongRecordModel& record) { return belongsToTab(record, tab); });
    // These two tabs show the records that come last in the catalogue first.
    if (tab == HomeTab::Pack || tab == HomeTab::New) std::ranges::reverse(rows);
    if (tab == HomeTab::Hot) putTopSongsFirst(rows, SongManger::getInstance()->topSongIds());
    return rows;
}

void putTopSongsFirst(SongList& rows, const std::vector<int>& topIds)
{
    auto next = rows.begin();
    for (const int id : topIds) {
        // The search starts behind the songs already placed, so they aren't moved again. An id
        // that isn't found is skipped without leaving a gap.
        const auto row = std::ranges::find(next, rows.end(), id, &SongRecordModel::getID);
        // This is a swap, not an insertion, so the displaced song takes the other's old place:
        // rows 7, 3, 9, 5 with top ids 9 and 5 become 9, 3, 7, 5 and then 9, 5, 7, 3.
        if (row != rows.end()) std::iter_swap(next++, row);
    }
}

std::optional<float> offsetShowing(float rowBottom, float lift, float viewHeight, float contentHeight)
{
    // rowBottom is measured down from the top of the content. With a content of 2000, a view of
    // 900, a row bottom at 1200 and a lift of 100, the offset is -700. A row bottom at 1950 gives
    // 50, which means no offset.
    const float offset = rowBottom + lift - contentHeight;
    if (offset >= 0) return std::nullopt;
    // The limit is the offset at which the top of the list is in view, here 900 - 2000 = -1100. A
    // row bottom at 302 would need -1598 and gets -1100.
    return std::max(offset, viewHeight - contentHeight);
}

bool hasClaimableGift(std::string_view rewardList, int stars)
{
    constexpr int giftCount = 5;
    constexpr int starsPerGift = 5;
    const std::vector<std::string> taken = split(rewardList, ",");
    // Reads at most five entries and stops early when the list is shorter. For "1,0,0,0,0" the
    // second gift needs 10 stars, so 10 stars give true and 9 give false.
    for (int gift = 0; gift < giftCount && gift < std::ssize(taken); ++gift)
        if (taken[gift] == "0" && stars >= starsPerGift * (gift + 1)) return true;
    return false;
}

SongRecordModel* bannerWithClaimableGift()
{
    for (SongRecordModel* record : allRecords()) {
        if (record->getItemType() != itemType::StarBanner) continue;
        const int stars = SongRecordManager::getInstance()->getCurSceneStarGetCount(record->getIsSceneType());
        if (hasClaimableGift(record->getBannerRewardList(), stars)) return record;
    }
    return nullptr;
}

bool belongsToShortList(const SongRecordModel& record, int code)
{
    if (!isListed(record)) return false;
    // Device music has to be settled before the next check, which lets only songs pass.
    if (record.getItemType() == itemType::DeviceMusic) return code == listCode::Favorites;
    if (record.getItemType() != itemType::Song) return false;
    // A cell offers a video for any locked song, so those of packs and events stay out.
    if (!record.getIsUnLock() && !record.getSongTagStr().empty()) return false;

    const SongManger& songs = *SongManger::getInstance();
    // The tag check above also keeps out locked songs of the pass artist, whose tag is never
    // empty, so songIsVisible isn't needed here. An unknown code yields an empty list.
    switch (code) {
    case listCode::New:
        return record.getIsHot() == newBadge || songs.isNewSongJson(record.getID()) ||
               songs.isNewModeSongJson(record.getID());
    case listCode::Hot: return record.getIsHot() == hotBadge;
    case listCode::Favorites: return record.getIsCollection();
    case listCode::Hard: return isHard(record);
    default: return false;
    }
}

SongList songsOfShortList(int code)
{
    return where(allRecords(), [code](const SongRecordModel& record) { return belongsToShortList(record, code); });
}

SongList searchableSongs()
{
    // Only the type counts here; unlike the short lists, this doesn't ask whether a record is
    // unlocked or public.
    return where(allRecords(), [](const SongRecordModel& record) { return record.getItemType() == itemType::Song; });
}

SongList songsOfGenre(const SongList& songs, int genreId)
{
    return where(songs, [genreId](const SongRecordModel& song) {
        // A song can belong to several genres, as in "3+7". Parts are compared as numbers, so
        // genre 1 doesn't match a part "12".
        return std::ranges::any_of(split(song.getSortType(), "+"),
                                   [genreId](const std::string& part) { return leadingInt(part) == genreId; });
    });
}

bool textMatches(std::string_view text, std::string_view query)
{
    // Bytes outside A to Z are compared unchanged, so accented letters match only in the same
    // case.
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    const auto same = [&fold](char a, char b) { return fold(a) == fold(b); };
    // The empty query needs its own test: in an empty text, std::search would return the end and
    // report no match.
    return query.empty() || std::search(text.begin(), text.end(), query.begin(), query.end(), same) != text.end();
}

bool nameMatches(const SongRecordModel& song, std::string_view query)
{
    return textMatches(song.getFileName(), query) || textMatches(song.getTrueName(), query);
}

SongList searchSongs(const SongList& songs, std::string_view query, bool passCardOpen)
{
    return where(songs, [&](const SongRecordModel& song) {
        // Out of season the tag alone leaves a song out of the results, unlocked or not. The
        // season is a parameter, so it is looked up once for a whole search.
        if (song.getSongTagStr() == passArtistTag && !passCardOpen) return false;
        return nameMatches(song, query) || textMatches(song.getAuthor(), query);
    });
}

} // namespace kestrune
