#pragma once

#include "engine/io/save_trouble.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kestrune {

/// The saved state: `save.db` in the writable folder. Reads come from memory, and everything written between two
/// commits reaches the file together or not at all. Until it is opened it works in memory alone. Main thread only.
class KeyValueStore {
public:
    enum class Status {
        Opened,
        Recovered, ///< the file was damaged: it was moved aside, and the store starts empty
        InUse,     ///< another copy of the game has the folder
        Failed,
    };
    struct OpenResult {
        Status status;
        std::string message; ///< for the player; empty when all is well

        bool usable() const { return status == Status::Opened || status == Status::Recovered; }
    };

    KeyValueStore();
    ~KeyValueStore();

    OpenResult open(const std::string& folder);
    /// Commits, gives the folder up and forgets all values.
    void close();

    // A missing key, or a value that is not of the type, gives the fallback.
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool contains(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setInt64(std::string_view key, std::int64_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);
    /// Removes every key, and with them the writes that were not committed yet.
    void wipe();

    /// Called by the frame loop after each frame. On failure the writes are kept for the next try.
    bool commit();
    /// Why the last commit could not save its writes; None when it did, or when there was nothing to save.
    SaveTrouble trouble() const;

private:
    struct State;
    std::unique_ptr<State> mState;
};

/// The game's store.
KeyValueStore& store();

} // namespace kestrune
