#include "engine/io/json.h"
#include "engine/net/http.h"
#include "game/backend/ranking.h"
#include "game/backend/ruskaven_client_library.h"
#include "game/home/level_layer.h"
#include "tools/drive/screens.h"

namespace kestrune {
namespace {

/// The backend's all-time board, written as the older direct reply names its fields.
std::string olderReply(const std::string& board)
{
    JsonWriter json;
    json.beginObject().member("serverCode", 1).key("list").beginArray();
    for (const RankItemInfo& line : readRankList(Json::parse(board), RankItemInfo{}))
        json.beginObject()
            .member("uid", line.uid)
            .member("country", line.country)
            .member("name", line.name)
            .member("score", line.score)
            .member("type", 0)
            .end();
    json.end().end();
    return json.text();
}

/// The older page opens only from the answer to a request that nothing sends: hand it the board that the backend
/// keeps, rivals and all, as that request would have brought it.
void openOlderBoard(Driver&)
{
    RuskavenClientLibrary::getInstance()->getLeaderboard(
        "totalrank", "", [](const ReplyText& board, const ReplyText& json) {
            if (!board || !json) return LevelLayer::onHttpRequestCompleted({.succeeded = false});
            LevelLayer::onHttpRequestCompleted({.succeeded = true, .status = 200, .body = olderReply(*json)});
        });
}

const ScreenList screens{
    {"RankDialog", openOlderBoard},
};

} // namespace
} // namespace kestrune
