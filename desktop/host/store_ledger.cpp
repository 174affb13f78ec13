/*
 * Keeps purchase times in a map that mirrors a JSON object of product ids and seconds. The
 * constructor loads it once, boughtAt() reads only the map, and record() rewrites the whole file.
 */
#include "desktop/host/store_ledger.h"

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace kestrune::desktop {

StoreLedger::StoreLedger() : mPath(files::writablePath() + "purchases.json")
{
    if (!files::exists(mPath)) return;
    const Json ledger = Json::parse(files::read(mPath).value_or(""));
    if (!ledger.isObject()) logWarning("{} is damaged and was moved aside to {}", mPath, files::moveAside(mPath));
    for (const auto& [productId, seconds] : ledger.members())
        mBoughtAt[productId] = seconds.asInt64();
}

std::int64_t StoreLedger::boughtAt(const std::string& productId) const
{
    const auto entry = mBoughtAt.find(productId);
    return entry == mBoughtAt.end() ? 0 : entry->second;
}

bool StoreLedger::record(const std::string& productId, std::int64_t seconds)
{
    // The new time goes into a copy, which replaces the map only after the write succeeds. A
    // repeated purchase overwrites the earlier time.
    auto updated = mBoughtAt;
    updated[productId] = seconds;
    JsonWriter json;
    json.beginObject();
    for (const auto& [id, time] : updated)
        json.member(id, time);
    if (!files::write(mPath, json.text())) return false;
    mBoughtAt = std::move(updated);
    return true;
}

} // namespace kestrune::desktop
