/*
 * Reads board lines from a backend reply, builds and merges the player's own line, and estimates a
 * standing from a score. readRankList keeps the reply's order, while a merge that changes the list
 * ends in sortAndCut, which orders and shortens it.
 */
#include "game/backend/ranking.h"

#include "engine/io/json.h"
#include "game/backend/ruskaven_client_library.h"
#include "game/state/game_data.h"
#include "game/state/saturate.h"

namespace kestrune {

RankList readRankList(const Json& reply, const RankItemInfo& blank)
{
    RankList list;
    for (const Json& line : reply.items()) {
        if (!line.isObject()) continue;
        RankItemInfo& item = list.emplace_back(blank);
        item.uid = line["userId"].asString();
        item.name = receivedName(line["username"].asString());
        item.score = saturate(line["score"].asInt64());
        if (line["avatarData"].isString()) item.applyText(line["avatarData"].asString());
    }
    return list;
}

RankItemInfo ownRankItem(int score)
{
    RankItemInfo own{Avatar::ofPlayer(), RuskavenClientLibrary::getInstance()->getRusKavenPlayerID(),
                     gameData().getUserName()};
    own.score = score;
    return own;
}

void sortAndCut(RankList& list)
{
    std::ranges::sort(list, [](const RankItemInfo& a, const RankItemInfo& b) {
        return a.score != b.score ? a.score > b.score : a.uid < b.uid;
    });
    if (list.size() > boardSize) list.resize(boardSize);
}

bool mergeOwnItem(RankList& list, const RankItemInfo& own)
{
    // The search runs from the back, so with a repeated id the last of its lines is replaced and
    // the others stay.
    const auto mine = std::ranges::find(list.rbegin(), list.rend(), own.uid, &RankItemInfo::uid);
    if (mine != list.rend())
        *mine = own;
    else if (!list.empty() && own.score > list.back().score)
        list.push_back(own);
    else
        return false;
    sortAndCut(list);
    return true;
}

float topPercent(float own, float threshold)
{
    // The pieces meet at their bounds. With a threshold of 1000, scores of 1, 50, 200, 500 and 900
    // give 80, 60, 40, 20 and 1 percent; 1000 gives 0 and 1100 gives -1.
    if (own <= threshold * 0.001f) return own * -20000 / threshold + 100;
    if (own <= threshold * 0.05f) return own * -20000 / (threshold * 49) + 80.408165f;
    if (own <= threshold * 0.2f) return own * -400 / (threshold * 3) + 66.666664f;
    if (own <= threshold * 0.5f) return own * -200 / (threshold * 3) + 53.333332f;
    if (own <= threshold * 0.9f) return own * -47.5f / threshold + 43.75f;
    return 10 - own * 10 / threshold;
}

} // namespace kestrune
