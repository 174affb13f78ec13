/*
 * Takes the backend's reply for the event's board, judges from the server time whether the event
 * has ended, and builds the rest of the page. The rows are kept in the activity manager under the
 * activity's id, not in the dialog, so a later opening can show them without a request. The
 * player's own line is merged on the device, and after the end the rank reward is offered from the
 * player's place.
 */
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "game/events/activity_manager.h"
#include "game/events/activity_reward_dialog.h"
#include "game/events/springtime_manager.h"
#include "game/events/springtime_rank_dialog.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/layout.h"

namespace kestrune {
namespace {

/// What a line lacks in the reply: the first picture, no banner and no frame.
RankItemInfo blankLine()
{
    RankItemInfo blank;
    blank.profileID = 90;
    return blank;
}

void storeBoard(const RankList& rows)
{
    ActivityManager& activities = *ActivityManager::getInstance();
    const int id = activities.getAcitivtyId();
    // A shorter board, or another activity's, must leave no line of the last one behind.
    activities.clearRankRows(id);
    // Rows past `boardLines` are dropped.
    for (int i = 0; i < std::min<int>(std::ssize(rows), ActivityManager::boardLines); ++i)
        activities.setRankFromIndex(i, toRankInfo(rows[i]), id);
}

} // namespace

ActivityRankItemInfo toRankInfo(const RankItemInfo& item)
{
    return {.userId = item.uid,
            .score = item.score,
            .country = item.country,
            .name = item.name,
            .profileID = item.profileID,
            .bannerID = item.bannerID,
            .headBgID = item.headBgID};
}

// The reverse of `toRankInfo`. A field missing from either one is lost once a board has been
// stored and read back.
RankItemInfo fromRankInfo(const ActivityRankItemInfo& info)
{
    RankItemInfo item;
    item.uid = info.userId;
    item.score = info.score;
    item.country = info.country;
    item.name = info.name;
    item.profileID = info.profileID;
    item.bannerID = info.bannerID;
    item.headBgID = info.headBgID;
    return item;
}

std::optional<RankList> mergeEventBoard(RankList rows, const RankItemInfo& own)
{
    // Works on its own copy of the rows, so the caller's board is unchanged when nothing is
    // returned.
    if (!mergeOwnItem(rows, own)) return std::nullopt;
    return rows;
}

void SpringtimeRankDialog::onGetLeaderboard(const ReplyText& board, const ReplyText& json)
{
    // The spinner goes even when the reply is missing; the panel and the track that `initView`
    // built then stay as they are.
    onRemoveCircle();
    if (!board || !json) return;
    ActivityManager& activities = *ActivityManager::getInstance();
    SpringtimeManager& event = *SpringtimeManager::getInstance();
    const int id = activities.getAcitivtyId();
    const Json reply = Json::parse(*json);
    bool ended = false;
    if (reply.isArray()) {
        const int now = gameData().getServerTime();
        const int end = activities.getActivityEndTime();
        logLine("SpringtimeRankDialog::onGetLeaderboard time={}, endTime={}", now, end);
        ended = now > end;
        if (ended) logLine("SpringtimeRankDialog::onGetLeaderboard endTime>time, mIsActivityEnd=true");
        // Written either way: a reply that arrives before the end also clears an earlier mark.
        activities.setActivityState(ended, id);
        const RankList rows = readRankList(reply, blankLine());
        // Stored before the merge, because `updateLeaderboard` stores nothing when the player
        // neither is on the board nor beats its last line.
        storeBoard(rows);
        updateLeaderboard(rows);
        // Lets the next opening use the stored rows until the goods change.
        event.setIsGetRankList(true);
    }
    if (event.getIsGetRankList()) {
        createRankList();
        ended ? showRankRewardDialog() : createTime();
    } else {
        createNetwordErr("code1");
    }
    createRankNode();
    createReward();
}

void SpringtimeRankDialog::updateLeaderboard(const RankList& rows)
{
    const std::optional<RankList> merged =
        mergeEventBoard(rows, ownRankItem(SpringtimeManager::getInstance()->getCollectGoods()));
    if (merged) storeBoard(*merged);
}

void SpringtimeRankDialog::showRankRewardDialog()
{
    ActivityManager& activities = *ActivityManager::getInstance();
    SpringtimeManager& event = *SpringtimeManager::getInstance();
    const int id = activities.getAcitivtyId();
    if (activities.getReceiveRankReward(id)) return;
    // Saved first: the offer is made once, whether or not a place earns anything.
    activities.setReceiveRankReward(true, id);
    const int place = activities.getRankNum(id);
    // Places count from 1 and rows from 0: place 3 takes row 2. A place below 1 or past the table
    // earns nothing.
    if (place >= 1 && place <= event.getRankRewardCount() && event.getRankReward(place - 1)) {
        // Qualified because the local `place` hides the function of that name.
        kestrune::place(*this, make<ActivityRewardDialog>(), {.depth = 1000})
            ->initView(rewardSource::eventRank, place - 1);
        return;
    }
    notify(notice::updateTaskDot);
}

} // namespace kestrune
