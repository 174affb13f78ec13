/*
 * Opens the dialogs that the rows lead to, mostly by making one and adding it to the running scene
 * at a given depth. Some openers first update or check game state, such as the daily challenge's
 * red dot or the VIP ban. enterActivity is the only one that may wait for the network: it ends in
 * openEventBoard, either at once or after an upload.
 */
#include "game/home/rows/row_dialogs.h"

#include "engine/core/log.h"
#include "game/backend/ruskaven_client_library.h"
#include "game/daily/banners_lihe_dialog.h"
#include "game/daily/daily_challenge_dialog.h"
#include "game/daily/daily_sign_dialog.h"
#include "game/daily/note_race_dialog.h"
#include "game/daily/task_dialog.h"
#include "game/daily/turntable_dialog.h"
#include "game/events/springtime_rank_dialog.h"
#include "game/platform/function_library.h"
#include "game/shop/shop_dialog.h"
#include "game/shop/song_pack_dialogs.h"
#include "game/shop/vip_purchase_dialog.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/layout.h"

namespace kestrune {

void openPrizeWheel(WheelOpener opener)
{
    if (gameData().getTurntableDailyFree())
        TurntableVideoDialog::open();
    else
        TurntableDialog::open(static_cast<int>(opener));
}

void openSignIn()
{
    DailySignDialog::open();
}

void openDailyChallenge()
{
    // The flag is cleared before the notice goes out, so listeners that read it see the new value.
    gameData().setDailyChallengeReddot(false);
    notify(notice::updateTaskDot);
    addToScene(make<DailyChallengeDialog>(), 999);
}

void openNoteRace()
{
    addToScene(make<NoteRaceDialog>(), 99999);
}

void openDailyTask()
{
    addToScene(make<TaskDialog>(), 999);
}

void openStarGift()
{
    addToScene(BannersLiheDialog::create(BannersLiheDialog::starGift), 999, "mBannersLiheDialog");
}

void openVipOffer(int depth)
{
    if (FunctionLibrary::getInstance()->banVip()) return;
    addToScene(VipPurchaseDialog::create(), depth);
}

void openArtistPack()
{
    // The shop is a child of the pack's dialog at depth -1, so it is drawn behind the dialog and
    // goes away with it.
    addToScene(BuySongInfoDialog::create(), 999, "mBuySongInfoDialog")->addChild(ShopDialog::create(), -1);
}

void openQuarterPack()
{
    addToScene(BuyQuarterSongInfoDialog::create(), 999, "mBuyQuarterSongInfoDialog")
        ->addChild(ShopDialog::create(), -1);
}

void openEventBoard()
{
    // initView runs only for a page that really hangs in the scene.
    if (auto* page = addToScene(make<SpringtimeRankDialog>(), 999); page && page->getParent()) page->initView();
    notify(notice::updateTaskDot);
}

void enterActivity()
{
    constexpr int uploadInterval = 30; // seconds
    GameData& data = gameData();
    const std::int64_t sinceUpload = data.getServerTime() - data.getLastLeaderboardSaveDataTime();
    logLine("SongSelectItem::enterActivity");
    logLine("SongSelectItem::enterActivity serverTime={}, lastLeaderboardSaveDataTime={}, offsetTime={}",
            data.getServerTime(), data.getLastLeaderboardSaveDataTime(), sinceUpload);
    // The order matters: addRequestMc changes state and must run only when an upload will follow,
    // because the two callbacks are what call removeRequestMc. An upload 29 seconds ago opens the
    // board directly, while one 30 seconds ago allows a new upload if data has changed.
    if (sinceUpload < uploadInterval || !data.getHasDataChanged() || !data.addRequestMc()) return openEventBoard();

    const auto onUploaded = [] {
        gameData().removeRequestMc();
        logLine("SongSelectItem::enterActivity uploadAllGameData success");
        // The time is taken when the upload ends, so the 30 seconds count from its success. A
        // failure leaves it alone, and the next tap may try again.
        gameData().setLastLeaderboardSaveDataTime(gameData().getServerTime());
        openEventBoard();
    };
    RuskavenClientLibrary::getInstance()->uploadAllGameData(onUploaded, [] {
        logLine("SongSelectItem::enterActivity uploadAllGameData fail");
        gameData().removeRequestMc();
    });
}

} // namespace kestrune
