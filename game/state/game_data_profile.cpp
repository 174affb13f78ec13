/*
 * Loads the banners, head frames and pictures a player can wear and finds them by position or id.
 * Each list comes from a table whose lock column is combined with the saved ownership flags. The
 * icon getters accept playersChoice in place of an id and fall back to a standard image or an
 * empty path. The default user name is made here too, from the device id.
 */
#include "game/state/game_data.h"

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/store.h"
#include "game/state/csv_helper.h"

#include <algorithm>

namespace kestrune {
namespace {

using Items = std::vector<ProfileModel>;
// The order is that of the table's columns, since the values are passed on as column numbers.
enum Column { Index, Id, DisplayName, Icon, Lock, VipUse };
enum class PassIcons { None, Some };

/// The battle pass gives these ids, each as a picture and a head frame.
bool isPassIcon(int id)
{
    return id >= 1001 && id <= 1006;
}

Items loadItems(const std::string& file, const SavedFamily<bool>& owned, PassIcons passIcons)
{
    constexpr int mostItems = 200;
    GCCsvHelper table;
    table.openAndResolveFile(file);
    Items items;
    // Row 0 is skipped, so the limit of 200 items means rows 1 to 200.
    for (int row = 1; row < std::min(table.rowCount(), mostItems + 1); ++row) {
        ProfileModel& item = items.emplace_back();
        const int id = table.getInt(row, Id);
        item.setIndex(table.getInt(row, Index));
        item.setId(id);
        item.setDisplayName(table.getData(row, DisplayName));
        item.setIcon(table.getData(row, Icon));
        item.setVipUse(table.getInt(row, VipUse, item.getVipUse()));
        // A blank lock cell leaves the item in the state it was created with, and its ownership is
        // not looked up.
        if (table.getData(row, Lock).empty()) continue;

        const bool fromPass = passIcons == PassIcons::Some && isPassIcon(id);
        // Pass icons have their own ownership key. Without ownership, an ordinary item takes the
        // kind of lock given in the table, while a pass icon keeps its initial state.
        if ((fromPass ? key::passIcon : owned).read(id))
            item.setIsUnlock(ProfileModel::owned);
        else if (!fromPass)
            item.setIsUnlock(table.getInt(row, Lock));
    }
    return items;
}

ProfileModel* itemAt(Items& items, int index)
{
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

// The pointer leads into the list itself, so it must not be kept across addOtherList, which
// replaces the lists.
ProfileModel* itemWithId(Items& items, int id)
{
    const auto found = std::ranges::find(items, id, &ProfileModel::getId);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

void GameData::addOtherList()
{
    mBanners = loadItems("data/bannerlist.csv", key::bannerOwned, PassIcons::None);
    mHeadBgs = loadItems("data/headbglist.csv", key::headBgOwned, PassIcons::Some);
    mPictures = loadItems("data/picturelist.csv", key::pictureOwned, PassIcons::Some);
    // While the head frame is still the fallback, it follows the picture if that is a pass icon:
    // picture 1003 gives frame 1003, picture 12 gives frame 0.
    if (getHeadBgID() == key::headBgId.fallback) setHeadBgID(isPassIcon(getProfileID()) ? getProfileID() : 0);
}

void GameData::firstUserName()
{
    constexpr std::size_t idLength = 6;
    if (!getUserName().empty()) return;
    logLine("GameData::firstUserName");
    // Takes the last six characters, or the whole id if it is shorter: "abc123456" gives
    // "ID-123456". The device id must be known by now, or the name is a bare "ID-".
    setUserName("ID-" + mDeviceId.substr(mDeviceId.size() - std::min(mDeviceId.size(), idLength)));
}

std::string GameData::getCountryID() const
{
    // The device's country stands in until one has been saved.
    return store().getString(key::countryId.name, mDeviceCountry);
}

BannerModel* GameData::getBannerModel(int index)
{
    return itemAt(mBanners, index);
}

HeadBgModel* GameData::getHeadBgModel(int index)
{
    return itemAt(mHeadBgs, index);
}

PictureModel* GameData::getPictureModel(int index)
{
    return itemAt(mPictures, index);
}

BannerModel* GameData::getBannerModelById(int id)
{
    return itemWithId(mBanners, id);
}

HeadBgModel* GameData::getHeadBgModelById(int id)
{
    return itemWithId(mHeadBgs, id);
}

PictureModel* GameData::getPictureModelById(int id)
{
    return itemWithId(mPictures, id);
}

std::string GameData::getBannerIDIcon(int id)
{
    const BannerModel* banner = getBannerModelById(id == playersChoice ? getBannerID() : id);
    return banner ? banner->getIcon() : "";
}

std::string GameData::getHeadBgIDIcon(int id)
{
    const HeadBgModel* frame = getHeadBgModelById(id == playersChoice ? getHeadBgID() : id);
    return frame ? frame->getIcon() : "userInfo/frame.png";
}

std::string GameData::getPictureIDIcon(int id)
{
    if (id == playersChoice) id = getProfileID();
    const PictureModel* picture = getPictureModelById(id);
    // An id without a picture, or with one that has no icon, is taken as a song icon number. The
    // file is then checked, as a table entry may name an image that is not there.
    const std::string path = picture && !picture->getIcon().empty() ? picture->getIcon() : getSongIconPath(id);
    return files::exists(path) ? path : "userInfo/default.png";
}

} // namespace kestrune
