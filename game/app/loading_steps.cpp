/*
 * Lists the loading work as small steps in `mSteps`, without running any of it. The order matters:
 * the ad settings come first, then sounds, pictures and records, then the song list and the
 * requests to the network, and last the step that sets `mLoaded`.
 */
#include "engine/graphics/armature.h"
#include "engine/graphics/sprite_frame.h"
#include "game/app/splash_scene.h"
#include "game/backend/ruskaven_client_library.h"
#include "game/platform/iap_platform_delegate.h"
#include "game/platform/mobile_ads_library.h"
#include "game/songs/skins.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/products.h"

#include "game/events/activity_manager.h"
namespace kestrune {
namespace {

// File names without folder and extension, which `initStepsFunc` adds.
constexpr const char* preloadedEffects[] = {
    "getGold",          "coin_new",    "switchPage_new", "menuClick",       "startBtn",
    "favoriteBtn",      "moreLangure", "fail",           "faileStar",       "countdown",
    "countdown_end",    "coins",       "firstStarSound", "secondStarSound", "thirdStarSound",
    "adreward_new",     "celebrate",   "turnTrableAtc",  "turnTableMoney",  "bannersLihe",
    "turnTrableCaidai", "turnTableBg", "turnTableOpen",  "turnTableBtn",
};

// Either the purchased removal of ads or the weekly VIP product makes the player ad-free. App open
// ads are turned on only for the others; nothing is turned off here for an ad-free player.
void switchAds()
{
    const bool adFree =
        gameData().getIsIAPRemovedAds(true) || IAPPlatformDelegate::getInstance()->isProductPurchased(product::vipWeek);
    MobileAdsLibrary::getInstance()->setIsScreenOutAds(adFree);
    if (!adFree) MobileAdsLibrary::getInstance()->setIsShowAppOpenAds(true);
}

// The sheet's description and its picture must share one name in the plist folder.
void addSheet(const std::string& name)
{
    frames::addSheet("plist/" + name + ".plist", "plist/" + name + ".png");
}

void loadStarAnimation()
{
    armatures::addFile("plist/xingxing_1.ExportJson");
    addSheet("xingxing_10");
}

void loadConfetti()
{
    addSheet("caidai_texture");
    addSheet("js_tx_2");
}

} // namespace

void SplashScene::initStepsFunc()
{
    // Assigning replaces any earlier list, so a second call doesn't double the steps.
    mSteps = {switchAds};
    // One step per sound, 24 in all, so that the work is split finely. With the ad step before and
    // the 14 after, the list has 39 steps.
    for (const char* effect : preloadedEffects)
        mSteps.emplace_back(
            [effect] { SongManger::getInstance()->proLoadEffect("sfx/" + std::string(effect) + ".mp3"); });
    // The `getInstance` functions are listed for the work of their first call; the pointers they
    // return are not used. `mLoaded` must stay last, since it declares everything before it done.
    mSteps.insert(mSteps.end(), {
                                    loadStarAnimation,
                                    [] { addSheet("js_tx_1"); },
                                    loadConfetti,
                                    SongRecordManager::getInstance,
                                    SkinRecordManager::getInstance,
                                    SkinUrlManger::getInstance,
                                    [] {}, // only moves the ring
                                    [] { gameData().loadingAllSong(false); },
                                    [] { RuskavenClientLibrary::getInstance()->initData({}, {}); },
                                    [] { gameData().tryInitServerTime(); },
                                    [] { ActivityManager::getInstance()->requestActivityInfo(); },
                                    [] { gameData().fetchRemoteSongList(); },
                                    [] { gameData().firstUserName(); },
                                    [this] { mLoaded = true; },
                                });
}

} // namespace kestrune
