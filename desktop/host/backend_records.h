#pragma once

#include "desktop/host/backend_database.h"
#include "desktop/host/competitions.h"

namespace kestrune {
class Json;
}

namespace kestrune::desktop {

/// The backend's players with their cloud copies and scores, and the accounts that lead to them. Each change is one
/// transaction, and answers false or "" when it could not be written. Times are the server's.
class BackendRecords {
public:
    struct Account {
        std::string player; ///< empty for an account that has never logged in
        int logins = 0;
    };

    bool hasPlayer(const std::string& player) const;
    /// The new player's id.
    std::string addPlayer();

    /// Adds a document, whole or partial, to the player's copy; a ranked one counts for the open boards too.
    bool save(const std::string& player, const Json& document, int time, bool ranked);
    /// The player's copy as the game merges it. The notes of a past week or month read as 0.
    std::string copyOf(const std::string& player, int time, bool withLoginReward) const;
    /// Rivals and players, sorted and cut, as JSON.
    std::string board(const Competition& competition) const;

    Account findAccount(const std::string& account) const;
    /// Counts a login of an account, which leads to `player` from now on. The device's `formerPlayer` is forgotten
    /// if it is another and no account leads to it.
    bool logIn(const std::string& account, const std::string& player, const std::string& formerPlayer);
    /// The account's player goes with it, unless another account leads there.
    bool removeAccount(const std::string& account);

private:
    int accountsOf(const std::string& player) const;
    void forget(const std::string& player);

    BackendDatabase mDatabase;
};

} // namespace kestrune::desktop
