#include "game/home/rows/row_dialogs.h"

#include "engine/core/log.h"
#include "game/platform/function_library.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/layout.h"

namespace kestrune {

void openPrizeWheel([[maybe_unused]] WheelOpener opener)
{
    // TODO(daily): if (gameData().getTurntableDailyFree())
    //     addToScene(TurntableVideoDialog::create(0), 999, "TurntableVideoDialog");
    // else addToScene(TurntableDialog::create(static_cast<int>(opener)), 999, "turntableDialog");
}

void openSignIn()
{
    // TODO(daily): addToScene(make<DailySignDialog>(), 999, "mDailyRewardDialog");
}

void openDailyChallenge()
{
    gameData().setDailyChallengeReddot(false);
    notify(notice::updateTaskDot);
    // TODO(daily): addToScene(make<DailyChallengeDialog>(), 999);
}

void openNoteRace()
{
    // TODO(daily): addToScene(make<NoteRaceDialog>(), 99999);
}

void openDailyTask()
{
    // TODO(daily): addToScene(make<TaskDialog>(), 999);
}

void openStarGift()
{
    // TODO(daily): addToScene(BannersLiheDialog::create(4), 999, "mBannersLiheDialog");
}

void openVipOffer([[maybe_unused]] int depth)
{
    if (FunctionLibrary::getInstance()->banVip()) return;
    // TODO(shop): addToScene(VipPurchaseDialog::create(), depth);
}

void openArtistPack()
{
    // TODO(shop): addToScene(BuySongInfoDialog::create(), 999, "mBuySongInfoDialog")->addChild(ShopDialog::create(),
    // -1);
}

void openQuarterPack()
{
    // TODO(shop): addToScene(BuyQuarterSongInfoDialog::create(), 999, "mBuyQuarterSongInfoDialog")
    //     ->addChild(ShopDialog::create(), -1);
}

void openEventBoard()
{
    // TODO(events): addToScene(make<SpringtimeRankDialog>(), 999);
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
    if (sinceUpload < uploadInterval || !data.getHasDataChanged() || !data.addRequestMc()) return openEventBoard();

    const auto onUploaded = [] {
        gameData().removeRequestMc();
        logLine("SongSelectItem::enterActivity uploadAllGameData success");
        gameData().setLastLeaderboardSaveDataTime(gameData().getServerTime());
        openEventBoard();
    };
    // TODO(backend): RuskavenClientLibrary::getInstance()->uploadAllGameData(onUploaded, [] {
    //     logLine("SongSelectItem::enterActivity uploadAllGameData fail");
    //     gameData().removeRequestMc();
    // });
    onUploaded();
}

} // namespace kestrune
