/*
 * Reads the backend's JSON into activities, orders them and picks the one to show. Nothing is kept
 * between calls: the saved state that the choice depends on comes in through `ActivityFacts`.
 * `findCurrentActivity` takes the first match, so the list has to go through `sortActivities`
 * before it.
 */
#include "game/events/activity_rules.h"

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "game/backend/ranking.h"
#include "game/state/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace kestrune {
namespace {

void logParse(std::string_view line)
{
    logLine("login-sequence RuskavenClientLibrary::parseActivityInfoJSONString {}", line);
}

/// The low 32 bits, as the backend's times are meant.
int lowBits(std::int64_t value)
{
    // Going through the unsigned type drops the upper half without an overflow: 4294967301, which
    // is 2^32 + 5, becomes 5.
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

void readTopLevel(const Json& element, ActivityItem& item)
{
    const auto said = [](bool flag) { return flag ? "true" : "false"; };
    // Here and below, a field is set only when its member has the expected type, so one bad member
    // does not cost the whole activity.
    if (const Json name = element["name"]; name.isString()) {
        item.setName(name.asString());
        logParse(fmt::format("actName={}", item.getName()));
    }
    if (const Json type = element["eventType"]; type.isInt()) {
        item.setActivityType(type.asInt());
        logParse(fmt::format("eventType={}", item.getActivityType()));
    }
    if (const Json tag = element["tag"]; tag.isString()) {
        item.setTagStr(tag.asString());
        logParse(fmt::format("tag={}", item.getTagStr()));
    }
    if (const Json enable = element["isEnable"]; enable.isBool()) {
        item.setIsEnable(enable.asBool());
        logParse(fmt::format("isEnable={}", said(item.getIsEnable())));
    }
    if (const Json has = element["hasEffectiveTime"]; has.isBool()) {
        item.setHasEffectiveTime(has.asBool());
        logParse(fmt::format("hasEffectiveTime={}", said(item.getHasEffectiveTime())));
    }
    if (const Json start = element["effectiveStartTime"]; start.isInt64()) {
        item.setEffectiveStartTime(lowBits(start.asInt64()));
        // Logs the number as it was sent, which may differ from the 32 bits stored in the item.
        logParse(fmt::format("effectiveStartTime={}", start.asInt64()));
    }
    if (const Json end = element["effectiveEndTime"]; end.isInt64()) {
        item.setEffectiveEndTime(lowBits(end.asInt64()));
        logParse(fmt::format("effectiveEndTime={}", end.asInt64()));
    }
}

void readMetadata(const Json& metadata, ActivityItem& item)
{
    for (const auto& [name, value] : metadata.members()) {
        // The backend writes every value as text; a number or an object here is no value at all.
        if (!value.isString()) continue;
        const std::string text = value.asString();
        logParse(fmt::format("name={}, value={}", name, text));
        // The id and the times arrive as text and are converted here; names not listed are logged
        // and otherwise ignored.
        if (name == "actId") item.setActId(leadingInt(text));
        if (name == "startTime") item.setStartTime(leadingInt(text));
        if (name == "endTime") item.setEndTime(leadingInt(text));
        if (name == "coinKey") item.setCoinKey(text);
        if (name == "songStr") item.setSongStr(text);
        if (name == "rankCode") item.setRankCode(text);
    }
}

} // namespace

ActivityList parseActivityList(std::string_view json)
{
    ActivityList list;
    logParse(fmt::format("jsonString={}", json));
    const Json root = Json::parse(json);
    if (!root) {
        logParse("HasParseError");
        return list;
    }
    if (!root.isArray()) {
        logParse("not IsArray");
        return list;
    }
    for (const Json& element : root.items()) {
        if (!element.isObject()) continue;
        // The id, the start and the end come from the metadata, so an element without it could be
        // neither placed in time nor saved by id.
        if (!element.has("metadata")) {
            logParse("hasn't properties");
            continue;
        }
        if (!element["metadata"].isObject()) {
            logParse("properties is not object");
            continue;
        }
        auto item = std::make_unique<ActivityItem>();
        readTopLevel(element, *item);
        readMetadata(element["metadata"], *item);
        list.push_back(std::move(item));
    }
    return list;
}

void sortActivities(ActivityList& list)
{
    // Starts 100, 100 and 50 with ids 7, 3 and 9 come out as 9, 3, 7. Full ties keep the backend's
    // order.
    std::ranges::stable_sort(list, [](const auto& a, const auto& b) {
        if (a->getStartTime() != b->getStartTime()) return a->getStartTime() < b->getStartTime();
        return a->getActId() < b->getActId();
    });
}

const ActivityItem* findCurrentActivity(const ActivityList& list, int now, const ActivityFacts& facts)
{
    for (const auto& activity : list) {
        if (!activity->getIsEnable()) continue;
        const bool running = activity->getStartTime() <= now && now <= activity->getEndTime();
        // With start 100 and end 200, an activity is running at 200 and ended at 201; at 99 it is
        // neither and is passed over. An ended one whose reward is still to take wins over a
        // running one that sorts after it. The pointer returned belongs to the list.
        if (running || (hasEnded(*activity, now) && !facts.rankRewardTaken(*activity))) return activity.get();
    }
    return nullptr;
}

float eventTopPercent(float goods, float lastPlace)
{
    // Catches exactly 0; any other reference, even a negative one, goes on to `topPercent`.
    return lastPlace == 0 ? 0 : topPercent(goods, lastPlace);
}

} // namespace kestrune
