#pragma once

#include "engine/host/callback_slot.h"
#include "engine/io/settings.h"
#include "engine/net/http.h"

#include <map>

namespace kestrune {

/// `sync_url`: the base address of the game's own HTTP server.
extern const Setting syncUrlSetting;

/// Posts a JSON text to `path` below a base address. The path comes back as the response's tag.
void postJson(const Setting& base, const std::string& path, std::string json, HttpCallback onResponse);

/// A flat JSON object of texts, ordered by key.
class SSJSONObject {
public:
    /// Ignores an empty key or value.
    void setString(const std::string& key, const std::string& value);
    std::string toJson() const;

private:
    std::map<std::string, std::string> mMembers;
};

/// Posts flat objects to the game's two HTTP servers.
class ServerSync {
public:
    static ServerSync* getInstance();

    /// Runs once, for the next reply to `requestData`.
    void setCallback(HttpCallback callback) { mReply.park(std::move(callback)); }
    /// To `service_url`.
    void requestData(const std::string& path, const SSJSONObject& object);
    /// To `sync_url`.
    void requestData2(const std::string& path, const SSJSONObject& object, HttpCallback callback) const;

private:
    CallbackSlot<const HttpResponse&> mReply;
};

} // namespace kestrune
