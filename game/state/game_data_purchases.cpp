/*
 * Applies what the player bought and restores it at launch. A purchase writes its flag or expiry
 * to the save and unlocks the songs, skin or icons that belong to it. The init functions look at
 * the saved state first and ask the store just when that does not show ownership; the answer may
 * come later, through a callback.
 */
#include "game/state/game_data.h"

#include "engine/core/notifications.h"
#include "engine/core/random.h"
#include "game/events/pass_card_manager.h"
#include "game/platform/iap_platform_delegate.h"
#include "game/platform/mobile_ads_library.h"
#include "game/songs/skins.h"
#include "game/songs/song_record_manager.h"
#include "game/state/calendar.h"
#include "game/state/notices.h"
#include "game/state/products.h"
#include "game/state/saturate.h"

namespace kestrune {
namespace {

constexpr int vipSeconds = 7 * secondsPerDay;
constexpr int vipCard = 3;

void switchAdsOff()
{
    MobileAdsLibrary::getInstance()->setBannerVisible(false);
    MobileAdsLibrary::getInstance()->setIsScreenOutAds(true);
}

int drawCard(bool isVip)
{
    // Someone who is already VIP draws 1 or 2, so the VIP card is offered to others only.
    return randomInt(1, isVip ? vipCard - 1 : vipCard);
}

/// Runs `restore` if the store says that the product is owned: at once, or when the store has been set up.
void whenOwned(const char* productId, std::function<void()> restore)
{
    IAPPlatformDelegate* billing = IAPPlatformDelegate::getInstance();
    // Captures by copy because the store may call it after whenOwned has returned. Of the product
    // id only the pointer is copied, so the text must live on, as a constant does.
    const auto ask = [=](bool /*setUp*/) {
        if (billing->isProductPurchased(productId)) restore();
    };
    if (billing->getIsIAPSetup())
        ask(true);
    else
        billing->start(ask, true);
}

void grantSongPack(const SavedKey<bool>& owned, std::initializer_list<std::string_view> tags, const char* bought)
{
    owned.write(true);
    SongRecordManager* records = SongRecordManager::getInstance();
    // A song belongs to the pack if its tag equals one of the given ones; the notice goes out
    // after all of them are unlocked, so listeners see the finished state.
    for (const SongRecordModel* record : records->getRecords())
        if (std::ranges::count(tags, record->getSongTagStr()) > 0) records->unlockForGood(record->getID());
    notify(bought);
}

} // namespace

void GameData::initVipInfo()
{
    // Ads removed by their own purchase stay off whether or not the player is VIP.
    if (key::removedAds.read()) switchAdsOff();
    const auto restore = [this] {
        mIsVip = true;
        switchAdsOff();
    };
    // An expiry of 0 means none was saved. One that has passed still leads to the store, which may
    // know of a running subscription.
    if (mVip7D != 0 && deviceTime() <= mVip7D)
        restore();
    else
        whenOwned(product::vipWeek, restore);
    mCardRandom = drawCard(mIsVip);
}

void GameData::successSub()
{
    // The week runs from now, not from the end of an earlier one.
    mVip7D = saturatingAdd(deviceTime(), vipSeconds);
    key::vipExpiry.write(mVip7D);
    mIsVip = true;
    switchAdsOff();
    // A card other than the VIP offer stays, as it still suits the player.
    if (mCardRandom == vipCard) mCardRandom = drawCard(true);
}

void GameData::successSongPack()
{
    grantSongPack(key::songPackOwned, {"Quenvoril_iap"}, notice::songPackBought);
}

void GameData::successDizade2010SongPack()
{
    grantSongPack(key::dizade2010PackOwned, {"Dizade2010_iap", "Dizade2010"}, notice::dizade2010PackBought);
}

void GameData::successQuarterSongPack()
{
    grantSongPack(key::quarterPackOwned, {"DidereDoro_iap", "DidereDoro"}, notice::quarterPackBought);
}

void GameData::successXmas()
{
    constexpr int songs[] = {1124, 1125, 1127};
    constexpr int skin = 6002;
    // The flag makes a repeated call harmless: the gift is unlocked and saved once.
    if (mXmasGift) return;
    for (const int songId : songs)
        SongRecordManager::getInstance()->unlockForGood(songId);
    SkinRecordManager::getInstance()->unlockForGood(skin);
    key::xmasGift.write(mXmasGift = true);
}

void GameData::setPassIcon(int id, bool owned)
{
    // An id may exist as a picture, a head frame or both, hence the null check. With owned false,
    // just the saved flag changes.
    for (ProfileModel* item : {getPictureModelById(id), getHeadBgModelById(id)})
        if (item && owned) item->setIsUnlock(ProfileModel::owned);
    key::passIcon.write(id, owned);
}

void GameData::initPassInfo()
{
    if (!getPurchasePass()) whenOwned(product::battlePass, [this] { successPass(); });
}

void GameData::initPassCardInfo()
{
    PassCardManager* pass = PassCardManager::getInstance();
    if (!pass->getOpenPC()) whenOwned(product::passCard, [pass] { pass->setOpenPC(true); });
}

} // namespace kestrune
