/*
 * Sets up the engine at launch and carries the game into the background and back. Launch prepares
 * file decoding, the font and the screen before it makes the first scene. Going to the background
 * stops animation and sound, then uploads the game data if uploadIfDue() finds every condition
 * met. The return restarts them as the state in GameData allows.
 */
#include "game/app/app_delegate.h"

#include "engine/audio/mixer.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/notifications.h"
#include "engine/io/files.h"
#include "engine/text/text_style.h"
#include "game/app/splash_scene.h"
#include "game/backend/ruskaven_client_library.h"
#include "game/platform/login_delegate.h"
#include "game/platform/mobile_ads_library.h"
#include "game/state/device_manager.h"
#include "game/state/game_config.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/multi_language_manager.h"
#include "game/ui/pictures.h"
#include "game/ui/prompts.h"

namespace kestrune {
namespace {

void uploadIfDue()
{
    const GameData& data = gameData();
    const std::int64_t sinceUpload = data.getServerTime() - data.getLastBackgroundSaveDataTime();
    logLine("login-sequence background serverTime={} lastUpload={} difference={}", data.getServerTime(),
            data.getLastBackgroundSaveDataTime(), sinceUpload);
    const BackgroundFacts facts{
        .secondsSinceUpload = sinceUpload,
        .memory = static_cast<std::int32_t>(DeviceManager::getInstance()->getTotalMemory()),
        .playerId = RuskavenClientLibrary::getInstance()->getRusKavenPlayerID(),
    };
    const MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    // The tests stop at the first that fails, so the login, the changes and the ads are asked
    // about only when the facts allow an upload.
    if (!uploadsInBackground(facts) || LoginDelegate::getInstance()->getIsImplLogin() || !data.getHasDataChanged() ||
        ads->isFullAdShow() || ads->isRewardedAdShow())
        return;
    // The time moves only on success, so after a failure the next trip to the background may try
    // again without a new pause.
    const auto onSuccess = [] {
        logLine("applicationDidEnterBackground uploadAllGameData success");
        gameData().setLastBackgroundSaveDataTime(gameData().getServerTime());
    };
    RuskavenClientLibrary::getInstance()->uploadAllGameData(
        onSuccess, [] { logLine("applicationDidEnterBackground uploadAllGameData fail"); });
}

} // namespace

// Both limits are exclusive: 29 seconds or a memory of 2048 is refused, 30 and 2049 pass. The id
// "0" belongs to a player the backend has not yet given one.
bool uploadsInBackground(const BackgroundFacts& facts)
{
    constexpr int pauseBetweenUploads = 29; // seconds
    constexpr int smallDeviceMemory = 2048;
    return facts.secondsSinceUpload > pauseBetweenUploads && facts.playerId != "0" && facts.memory > smallDeviceMemory;
}

bool AppDelegate::onLaunched()
{
    // The decoder and its extensions are set before the first scene, which may load pictures.
    files::setDecoder(kvo_DataDecodeFun);
    for (const char* extension : {"png", "jpg"})
        files::enableDecoding(extension, KESTRUNE_RESOURCE_KEY);
    setSystemFont(MultiLanguageManager::getInstance()->getLanguageFont());

    // A frame size that is already set is kept.
    if (director().getFrameSize() == Size{}) director().setFrameSize({432, 864});
    director().setFrameInterval(1.f / 60);
    GameConfig::setDesignDeviceSize({720, 1280});
    GameConfig::adpativeScreen();

    director().replaceScene(make<SplashScene>());
    return true;
}

void AppDelegate::onEnterBackground()
{
    logLine("the application enters the background");
    director().stopAnimation();
    mixer().pauseMusic();
    mixer().pauseAllEffects();
    uploadIfDue();
}

void AppDelegate::onEnterForeground()
{
    GameData& data = gameData();
    director().startAnimation();
    if (data.getIsStartGame() || data.getIsCurPlaySong()) {
        // An open dialog keeps the music paused, but the effects resume all the same.
        if (!data.getIsOpenDialogAtc()) mixer().resumeMusic();
        mixer().resumeAllEffects();
    }
    notify(notice::setGameSongState);

    if (!data.isHaveOpenAd()) return;
    data.removeOpenAdLayer();
    notify(notice::addStartLayer);
    if (data.getIsOpenHomeScene()) data.isShowOpenAd(1, true);
}

void AppDelegate::onSavingChanged(SaveTrouble trouble)
{
    tellOfSaving(trouble);
}

} // namespace kestrune
