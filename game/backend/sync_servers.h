#pragma once

#include "game/backend/keys.h"
#include "game/state/keys.h"

namespace kestrune {

struct HttpResponse;

/// The older cloud save, which posts the player's data as one text to the game's own server (`sync_url`).
/// The game still keeps its account values, but starts no exchange.
class SyncServers {
public:
    static SyncServers* getInstance();

    KESTRUNE_SAVED_PROPERTY(int, UploadCode, key::syncUploadCode);
    KESTRUNE_SAVED_PROPERTY(std::string, UserId, key::syncUserId);
    KESTRUNE_SAVED_PROPERTY(bool, LoginSign, key::syncLoginSign);
    /// Shares its key with the player's name.
    std::string getUserName() const { return key::userName.read(); }
    void setUserName(const std::string& name);

    /// Asks for the server's copy; the player then chooses between that and the device's.
    void requestUserData();
    void uploadUserData();
    /// Takes the server's copy: "key:value*" for each entry.
    void updateUserData(const std::string& allData);

private:
    /// Raises the wait overlay. False without a user, or during another exchange.
    bool beginExchange() const;
    void onUserData(const HttpResponse& response);
    void finish(bool succeeded);
};

} // namespace kestrune
