#pragma once

#include "engine/io/save_file.h"

#include <vector>

namespace kestrune::desktop {

/// host.db in the writable folder. Like a real server's records, it survives a wipe of the saved game.
class BackendDatabase {
public:
    /// A damaged file is moved aside.
    BackendDatabase();

    /// "" when there is no such key. Writes show here only once they are committed.
    std::string get(const std::string& key) const;
    /// Each key that begins with the prefix, less the prefix, with its value.
    std::vector<std::pair<std::string, std::string>> below(const std::string& prefix) const;

    void put(const std::string& key, std::string value) { mChanges.values[key] = std::move(value); }
    void remove(const std::string& key) { mChanges.values[key] = std::nullopt; }
    /// All writes since the last commit land, or none does.
    bool commit();

private:
    SaveFile mFile;
    SaveFile::Values mValues;
    SaveFile::Changes mChanges;
};

} // namespace kestrune::desktop
