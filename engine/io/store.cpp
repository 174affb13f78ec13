/*
 * Keeps the saved game as text values in memory and writes the changes to one file in batches.
 * Every setter ends in setString, which updates `values` and notes the same change in `changes`;
 * commit hands those to the file and drops them once they are saved. Getters read `values` alone,
 * so they see a write before it is committed. open takes the folder's lock before it touches the
 * file, and close gives up both and starts over with an empty State.
 */
#include "engine/io/store.h"

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/number_text.h"
#include "engine/io/save_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kestrune {
namespace {

KeyValueStore::OpenResult failure(const std::string& folder, std::string_view reason)
{
    return {KeyValueStore::Status::Failed, fmt::format("The saved game in {} cannot be opened: {}.", folder, reason)};
}

} // namespace

struct KeyValueStore::State {
    SaveFile file;
    SaveFile::Values values;
    // What the file does not have yet, by key; nullopt stands for a removal. commit empties it
    // only after a successful save.
    SaveFile::Changes changes;
    /// The folder itself, locked for as long as the store is open; the system lets go of it after a crash. A lock on
    /// a file in it would be lost with the file, when someone deletes it or moves it away while the game runs, and a
    /// second copy could then start; the folder stays the same whatever happens to its files.
    int folderLock = -1;
    SaveTrouble trouble = SaveTrouble::None;

    OpenResult lock(const std::string& folder)
    {
        folderLock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folderLock < 0) return failure(folder, std::strerror(errno));
        // LOCK_NB makes a taken lock fail at once with EWOULDBLOCK instead of waiting for the
        // other copy to end. O_CLOEXEC above keeps the descriptor, and with it the lock, out of
        // programs that this one starts.
        if (flock(folderLock, LOCK_EX | LOCK_NB) == 0) return {Status::Opened};
        if (errno != EWOULDBLOCK) return failure(folder, std::strerror(errno));
        return {Status::InUse, fmt::format("Another copy of the game is already running on {}.", folder)};
    }

    OpenResult load(const std::string& folder)
    {
        const std::string path = folder + "/save.db";
        const SaveFile::Outcome outcome = file.open(path, values);
        if (outcome == SaveFile::Outcome::Loaded) return {Status::Opened};

        // Only a damaged file is moved aside; after another failure `aside` stays empty and the
        // file is left where it is. The second open then finds no file in its way and has to start
        // a new one.
        const std::string aside = outcome == SaveFile::Outcome::Damaged ? SaveFile::moveAside(path) : "";
        if (aside.empty() || file.open(path, values) != SaveFile::Outcome::Loaded) return failure(folder, file.error());
        return {Status::Recovered,
                fmt::format("Your saved game was damaged, so a new one was started. The old file is kept as {}.",
                            aside.substr(folder.size() + 1))};
    }

    template <typename Number>
    Number number(std::string_view key, Number fallback) const
    {
        const auto entry = values.find(key);
        return entry == values.end() ? fallback : parseNumber<Number>(entry->second).value_or(fallback);
    }
};

KeyValueStore::KeyValueStore() : mState(std::make_unique<State>()) {}

KeyValueStore::~KeyValueStore()
{
    close();
}

KeyValueStore::OpenResult KeyValueStore::open(const std::string& folder)
{
    // Ends an earlier session first. Values set while no file was open are dropped here too, not
    // carried into the file.
    close();
    files::createDirectory(folder);
    OpenResult result = mState->lock(folder);
    if (result.usable()) result = mState->load(folder);
    if (!result.usable()) close();
    return result;
}

void KeyValueStore::close()
{
    // The order matters: the commit needs the file open, and the lock goes last so that another
    // copy cannot open the file before this one has closed it.
    commit();
    mState->file.close();
    if (mState->folderLock >= 0) ::close(mState->folderLock);
    mState = std::make_unique<State>();
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const
{
    const std::string text = getString(key);
    // Text other than "true" or "false" gives the fallback, and so does a missing key, which reads
    // as "".
    return text == "true" || (text != "false" && fallback);
}

int KeyValueStore::getInt(std::string_view key, int fallback) const
{
    return mState->number(key, fallback);
}

std::int64_t KeyValueStore::getInt64(std::string_view key, std::int64_t fallback) const
{
    return mState->number(key, fallback);
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const
{
    return mState->number(key, fallback);
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const
{
    const auto entry = mState->values.find(key);
    return entry == mState->values.end() ? std::string(fallback) : entry->second;
}

bool KeyValueStore::contains(std::string_view key) const
{
    return mState->values.contains(key);
}

void KeyValueStore::setBool(std::string_view key, bool value)
{
    setString(key, value ? "true" : "false");
}

void KeyValueStore::setInt(std::string_view key, int value)
{
    setInt64(key, value);
}

void KeyValueStore::setInt64(std::string_view key, std::int64_t value)
{
    setString(key, std::to_string(value));
}

void KeyValueStore::setFloat(std::string_view key, float value)
{
    // fmt writes the shortest text that reads back as the same float: 0.1f becomes "0.1", and
    // 1e-7f is not flattened to zero as std::to_string would do.
    setString(key, fmt::format("{}", value));
}

void KeyValueStore::setString(std::string_view key, std::string_view value)
{
    const auto [entry, added] = mState->values.try_emplace(std::string(key));
    // A new key starts with an empty value, so `added` is needed to record the setting of "" on
    // it. An unchanged value makes no work for the file.
    if (!added && entry->second == value) return;
    mState->changes.values[entry->first] = entry->second = value;
}

void KeyValueStore::remove(std::string_view key)
{
    const std::string name(key);
    if (mState->values.erase(name) > 0) mState->changes.values[name] = std::nullopt;
}

void KeyValueStore::wipe()
{
    mState->values.clear();
    mState->changes = {.wipeFirst = true};
}

bool KeyValueStore::commit()
{
    State& state = *mState;
    if (state.changes.empty() || !state.file.isOpen()) return true;
    const bool saved = state.file.apply(state.changes);
    // Taken before `trouble` is renewed below, so that a run of failures logs one warning, and the
    // first success after it one line.
    const bool wasFailing = state.trouble != SaveTrouble::None;
    if (saved) state.changes = {};
    if (!saved && !wasFailing) logWarning("cannot save, and will keep trying: {}", state.file.error());
    if (saved && wasFailing) logLine("saving works again");
    state.trouble = state.file.trouble();
    return saved;
}

SaveTrouble KeyValueStore::trouble() const
{
    return mState->trouble;
}

KeyValueStore& store()
{
    static auto* const instance = new KeyValueStore; // outlives the singletons that save as they end
    return *instance;
}

} // namespace kestrune
