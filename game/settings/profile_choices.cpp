/*
 * Turns song records and model tables into the rows of ids that the profile editor shows.
 * iconSongs and wearables copy what is needed out of the game state into plain structs; the row
 * builders and keepsSongIcon then work from those copies and their arguments alone. All rows pass
 * through append, which leaves only the last one short.
 */
#include "game/settings/profile_choices.h"

#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr std::size_t perRow = 4;
constexpr int firstSharedIcon = 256;
constexpr int lastSharedIcon = 260;
constexpr int vipOnlyNever = 1; ///< `vipUse` of a model that even VIP players must earn

bool isSharedIcon(int iconType)
{
    return iconType >= firstSharedIcon && iconType <= lastSharedIcon;
}

bool mayWear(const Wearable& model, bool vip)
{
    // An owned model passes for everyone. A locked one passes for a VIP player unless its `vipUse`
    // is 1.
    return model.lock == 0 || (vip && model.vipUse != vipOnlyNever);
}

bool offered(const ChoiceRows& rows, int id)
{
    return std::ranges::any_of(rows,
                               [id](const std::vector<int>& row) { return std::ranges::find(row, id) != row.end(); });
}

/// Appends ids to the last row, starting a new one when it is full.
void append(ChoiceRows& rows, int id, std::size_t width)
{
    // The empty test must come first, since an empty list has no last row to measure. Five ids at
    // width 4 make a row of four and a row of one.
    if (rows.empty() || rows.back().size() == width) rows.emplace_back();
    rows.back().push_back(id);
}

ChoiceRows modelRows(std::span<const Wearable> models, bool vip, std::size_t width)
{
    ChoiceRows rows;
    for (const Wearable& model : models)
        if (mayWear(model, vip)) append(rows, model.id, width);
    return rows;
}

} // namespace

ChoiceRows pictureRows(std::span<const IconSong> songs, std::span<const Wearable> pictures, bool vip)
{
    ChoiceRows rows;
    for (const IconSong& song : songs) {
        if (!(song.unlocked || song.listed) || song.itemType != 0) continue;
        // A locked song that gets this far is a listed one, and only VIP players are offered its
        // icon.
        if (!song.unlocked && !vip) continue;
        // Other icon types may repeat: two songs of type 12 fill two places, while two of type 256
        // fill one.
        if (isSharedIcon(song.iconType) && offered(rows, song.iconType)) continue;
        append(rows, song.iconType, perRow);
    }
    for (const Wearable& picture : pictures)
        if (mayWear(picture, vip)) append(rows, picture.id, perRow);
    return rows;
}

ChoiceRows headBgRows(std::span<const Wearable> frames, bool vip)
{
    return modelRows(frames, vip, perRow);
}

ChoiceRows bannerRows(std::span<const Wearable> banners, bool vip)
{
    return modelRows(banners, vip, 1);
}

bool keepsSongIcon(std::span<const IconSong> songs, int profileId, bool vip)
{
    if (vip) return true;
    // The same test of plain, visible songs as in pictureRows, narrowed to the icon in question.
    const auto decides = [profileId](const IconSong& song) {
        return (song.unlocked || song.listed) && song.itemType == 0 && song.iconType == profileId;
    };
    const auto first = std::ranges::find_if(songs, decides);
    // When no such song shows the id, as with a picture model's own id, the choice is kept.
    return first == songs.end() || first->unlocked;
}

std::vector<IconSong> iconSongs()
{
    std::vector<IconSong> songs;
    for (const SongRecordModel* record : SongRecordManager::getInstance()->getRecords())
        songs.push_back({.unlocked = record->getIsUnLock(),
                         .listed = record->getIsPublic(),
                         .itemType = record->getItemType(),
                         .iconType = record->getIconType()});
    return songs;
}

std::vector<Wearable> wearables(WearableKind kind)
{
    GameData& data = gameData();
    const int count = kind == WearableKind::Picture  ? data.getPictureCount()
                      : kind == WearableKind::HeadBg ? data.getHeadBgCount()
                                                     : data.getBannerCount();
    std::vector<Wearable> models;
    for (int index = 0; index < count; ++index) {
        const ProfileModel* model = kind == WearableKind::Picture  ? data.getPictureModel(index)
                                    : kind == WearableKind::HeadBg ? data.getHeadBgModel(index)
                                                                   : data.getBannerModel(index);
        // Indexes without a model are passed over, so the list may be shorter than the count. The
        // value of getIsUnlock lands in `lock`, which mayWear reads as owned when it is 0.
        if (model) models.push_back({model->getId(), model->getIsUnlock(), model->getVipUse()});
    }
    return models;
}

} // namespace kestrune
