/*
 * Holds string keys and values in memory, backed by one file. Reads use the memory alone, while
 * put and remove only queue, and commit writes the queue to the file before the memory takes it
 * over.
 */
#include "desktop/host/backend_database.h"

#include "engine/core/log.h"
#include "engine/io/files.h"

#include <utility>

namespace kestrune::desktop {

BackendDatabase::BackendDatabase()
{
    const std::string path = files::writablePath() + "host.db";
    const SaveFile::Outcome outcome = mFile.open(path, mValues);
    if (outcome == SaveFile::Outcome::Loaded) return;
    logWarning("{} cannot be read: {}", path, mFile.error());
    if (outcome == SaveFile::Outcome::Damaged && !SaveFile::moveAside(path).empty()) mFile.open(path, mValues);
}

std::string BackendDatabase::get(const std::string& key) const
{
    const auto found = mValues.find(key);
    return found == mValues.end() ? "" : found->second;
}

std::vector<std::pair<std::string, std::string>> BackendDatabase::below(const std::string& prefix) const
{
    std::vector<std::pair<std::string, std::string>> found;
    // The keys are sorted, so those with the prefix stand together and the walk can stop at the
    // first without it.
    for (auto at = mValues.lower_bound(prefix); at != mValues.end() && at->first.starts_with(prefix); ++at)
        found.emplace_back(at->first.substr(prefix.size()), at->second);
    return found;
}

bool BackendDatabase::commit()
{
    // The queue is emptied before the write is tried, so a failed commit drops its changes and the
    // next one does not carry them.
    const SaveFile::Changes changes = std::exchange(mChanges, {});
    if (!mFile.isOpen() || !mFile.apply(changes)) {
        logWarning("host.db cannot be written: {}", mFile.error());
        return false;
    }
    for (const auto& [key, value] : changes.values) {
        if (value)
            mValues[key] = *value;
        else
            mValues.erase(key);
    }
    return true;
}

} // namespace kestrune::desktop
