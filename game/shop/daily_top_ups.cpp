/*
 * Spends two daily allowances kept in the shared game data: free coin claims and diamond videos.
 * Each count must be at least 1 to be used, and its notice goes out after the lower count is
 * stored, so a listener that rereads it gets the new number.
 */
#include "game/shop/daily_top_ups.h"

#include "engine/core/notifications.h"
#include "game/platform/watch_video.h"
#include "game/state/notices.h"
#include "game/ui/prompts.h"

namespace kestrune {

bool takeFreeCoinClaim()
{
    GameData& data = gameData();
    const int claims = data.getFreeGetCoinCount();
    if (claims < 1) return false;
    data.setFreeGetCoinCount(claims - 1);
    notify(notice::homeSceneRedDot);
    return true;
}

void watchDiamondVideo(Node& owner, Node& toastOn, std::function<FlyIn()> flight)
{
    if (gameData().getPlayAdGetDiamontCount() < 1) return addToast(toastOn, Toast::VideosUsedUp);
    watchVideo(owner, "diamond", "diamond", [flight = std::move(flight)](VideoOutcome outcome) {
        if (outcome != VideoOutcome::Rewarded) return;
        GameData& data = gameData();
        data.setDiamondNum(diamondsPerVideo, "ad");
        data.setPlayAdGetDiamontCount(data.getPlayAdGetDiamontCount() - 1);
        notify(notice::updateDiamondVideoCount);
        FlyIn options = flight();
        options.reason = "ad";
        // The balance was already raised above; a crediting flight would pay the 3 diamonds twice.
        options.credit = false;
        flyInDiamonds(diamondsPerVideo, options);
    });
}

} // namespace kestrune
