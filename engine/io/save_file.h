#pragma once

#include "engine/io/save_trouble.h"

#include <map>
#include <optional>
#include <string>

struct sqlite3;

namespace kestrune {

/// Texts by key in an SQLite file, such as the one behind the key-value store.
class SaveFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    struct Changes {
        bool wipeFirst = false;
        std::map<std::string, std::optional<std::string>> values; ///< no value: remove the key

        bool empty() const { return !wipeFirst && values.empty(); }
    };
    enum class Outcome { Loaded, Damaged, Failed };

    SaveFile() = default;
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile() { close(); }

    /// Makes the file when there is none. It stays open only when it was loaded.
    Outcome open(const std::string& path, Values& values);
    /// Gives the file and its journal the first free name, which is returned; "" when they cannot be moved.
    static std::string moveAside(const std::string& path);
    void close();
    bool isOpen() const { return mDatabase != nullptr; }
    /// In one transaction.
    bool apply(const Changes& changes);
    /// Why the last call failed.
    const std::string& error() const { return mError; }
    /// Why the last `apply` failed; None when it worked.
    SaveTrouble trouble() const { return mTrouble; }

private:
    /// Takes down why the last statement failed, while the database still holds it, and answers false.
    bool failed();
    /// Opens the file again, as it is now: it may have been mended, or become writable, since it failed.
    void reconnect();
    int run(const char* sql);
    int settle();
    int checkIntegrity();
    int load(Values& values);
    bool write(const Changes& changes);

    sqlite3* mDatabase = nullptr;
    std::string mPath;
    std::string mError;
    SaveTrouble mTrouble = SaveTrouble::None;
};

} // namespace kestrune
