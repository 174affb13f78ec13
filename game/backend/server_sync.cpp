/*
 * Posts flat JSON objects to two base addresses that come from settings. Replies to requestData go
 * to the single callback parked with setCallback, so that has to be set before the reply arrives;
 * requestData2 carries a callback with each request.
 */
#include "game/backend/server_sync.h"

#include "engine/io/json.h"
#include "engine/net/network.h"

namespace kestrune {
namespace {

const Setting serviceUrlSetting{"service_url", "", "the base address of the older JSON service"};

} // namespace

const Setting syncUrlSetting{"sync_url", "", "the base address of the older cloud save"};

void postJson(const Setting& base, const std::string& path, std::string json, HttpCallback onResponse)
{
    sendHttpRequest({.url = urlBelow(base.value(), path),
                     .headers = {"Content-Type: application/json"},
                     .postBody = std::move(json),
                     .tag = path},
                    std::move(onResponse));
}

void SSJSONObject::setString(const std::string& key, const std::string& value)
{
    // A repeated key takes the later value, but an empty value leaves the earlier one in place.
    if (!key.empty() && !value.empty()) mMembers[key] = value;
}

std::string SSJSONObject::toJson() const
{
    JsonWriter json;
    json.beginObject();
    for (const auto& [key, value] : mMembers)
        json.member(key, value);
    return json.text();
}

ServerSync* ServerSync::getInstance()
{
    static ServerSync instance;
    return &instance;
}

void ServerSync::requestData(const std::string& path, const SSJSONObject& object)
{
    // The slot is looked up when the reply arrives, not when the request is sent: of two
    // overlapping requests, the first to be answered uses up the parked callback.
    postJson(serviceUrlSetting, path, object.toJson(), [this](const HttpResponse& response) { mReply.run(response); });
}

void ServerSync::requestData2(const std::string& path, const SSJSONObject& object, HttpCallback callback) const
{
    postJson(syncUrlSetting, path, object.toJson(), std::move(callback));
}

} // namespace kestrune
