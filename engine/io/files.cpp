/*
 * Finds, reads and writes files against one shared state: search paths, writable folder, decoder
 * with its keys, and the names noted as missing. `read` resolves a path through `find`, loads the
 * bytes and hands them to `decode`, which changes them only when a decoder is set and the
 * extension has a key. `write` fills a draft beside the target and renames it into place. The one
 * mutex is not recursive, so helpers hold it just for their own access to the state, and call the
 * decoder and the log with it released.
 */
#include "engine/io/files.h"

#include "engine/core/log.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace kestrune::files {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
using Names = std::set<std::string>;

struct State {
    std::mutex mutex;
    std::vector<std::string> searchPaths;
    std::string writablePath;
    Decoder decoder = nullptr;
    std::map<std::string, std::int32_t> keyByExtension;
    Names missingFiles;
    Names missingStrings;
};

State& state()
{
    static auto* const instance = new State; // outlives the singletons that read files as they end
    return *instance;
}

std::string withSlash(std::string folder)
{
    return folder.ends_with('/') ? folder : folder + '/';
}

// The first match in folder order wins, so an earlier folder hides a file of the same name in a
// later one. `type` keeps files and directories apart: a folder named like the wanted file is
// passed over. A failed status call counts as no match.
std::string find(std::string_view path, fs::file_type type)
{
    const auto matches = [type](const std::string& candidate) {
        std::error_code ignored;
        return fs::status(candidate, ignored).type() == type;
    };
    if (path.empty()) return {};
    if (path.starts_with('/')) return matches(std::string(path)) ? std::string(path) : "";

    const std::scoped_lock lock(state().mutex);
    for (std::string candidate : state().searchPaths)
        if (matches(candidate += path)) return candidate;
    return {};
}

std::optional<std::int32_t> decodingKey(std::string_view path)
{
    const std::scoped_lock lock(state().mutex);
    // "a/b.png" looks up "png". Without a dot `rfind` gives npos, and npos + 1 wraps to 0, so the
    // whole path is looked up as the extension.
    const auto entry = state().keyByExtension.find(std::string(path.substr(path.rfind('.') + 1)));
    if (!state().decoder || entry == state().keyByExtension.end()) return std::nullopt;
    return entry->second;
}

void decode(const std::string& path, std::string& bytes)
{
    const std::optional<std::int32_t> key = decodingKey(path);
    if (!key) return;
    std::unique_lock lock(state().mutex);
    // The pointer is copied out and the lock let go, so that a decoder calling back into these
    // functions does not deadlock.
    const Decoder decoder = state().decoder;
    lock.unlock();

    std::uint64_t length = bytes.size();
    decoder(path, reinterpret_cast<unsigned char*>(bytes.data()), length, *key);
    if (length < bytes.size()) bytes.resize(length);
}

bool isNew(Names& names, std::string_view name)
{
    const std::scoped_lock lock(state().mutex);
    return names.emplace(name).second;
}

std::vector<std::string> listOf(const Names& names)
{
    const std::scoped_lock lock(state().mutex);
    return {names.begin(), names.end()};
}

} // namespace

void setSearchPaths(std::vector<std::string> folders)
{
    for (std::string& folder : folders)
        folder = withSlash(folder);
    const std::scoped_lock lock(state().mutex);
    state().searchPaths = std::move(folders);
}

void setWritablePath(std::string folder)
{
    const std::scoped_lock lock(state().mutex);
    state().writablePath = withSlash(std::move(folder));
}

std::string writablePath()
{
    const std::scoped_lock lock(state().mutex);
    return state().writablePath;
}

std::string fullPath(std::string_view path)
{
    return find(path, fs::file_type::regular);
}

bool exists(std::string_view path)
{
    return !fullPath(path).empty();
}

bool directoryExists(std::string_view path)
{
    return !find(path, fs::file_type::directory).empty();
}

std::uint64_t size(std::string_view path)
{
    std::error_code error;
    const std::uint64_t bytes = fs::file_size(fullPath(path), error);
    // On an error `file_size` gives the largest value, which `read` would otherwise take as a
    // buffer length.
    return error ? 0 : bytes;
}

std::optional<std::string> read(std::string_view path)
{
    const std::string found = fullPath(path);
    const File file(std::fopen(found.c_str(), "rb"), std::fclose);
    if (!file) {
        noteMissingFile(path);
        return std::nullopt;
    }
    // The qualified name matters: a plain `size(found)` would pick `std::size` and give the length
    // of the path.
    std::string bytes(files::size(found), '\0');
    // An empty file passes, with 0 of 0 bytes read, and gives an empty string rather than nullopt.
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        logWarning("cannot read {}", found);
        return std::nullopt;
    }
    decode(found, bytes);
    return bytes;
}

bool isDecoded(std::string_view path)
{
    return decodingKey(path).has_value();
}

bool write(const std::string& path, std::string_view bytes)
{
    const std::string draft = path + ".part";
    File file(std::fopen(draft.c_str(), "wb"), std::fclose);
    // `fwrite` answers 0 for an item of no bytes, so empty content skips it.
    const bool whole = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1);
    // Buffered bytes may be written only in `fclose`, so its result counts too. `release` keeps
    // the pointer from closing the file a second time.
    if (whole && std::fclose(file.release()) == 0 && rename(draft, path)) return true;
    logWarning("cannot write {}", path);
    remove(draft);
    return false;
}

bool remove(const std::string& path)
{
    return std::remove(path.c_str()) == 0;
}

bool rename(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::string moveAside(const std::string& path, std::initializer_list<std::string_view> companions)
{
    const auto taken = [&](const std::string& name) {
        if (exists(name)) return true;
        for (std::string_view suffix : companions)
            if (exists(name + std::string(suffix))) return true;
        return false;
    };
    std::string aside;
    // A number is free only when neither the name nor the name with a companion's suffix exists: a
    // leftover "x.damaged-1-wal" alone moves "x" on to "x.damaged-2".
    for (int number = 1; aside.empty() || taken(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);
    // A companion may well be absent, so these results are ignored; the main file's rename alone
    // decides the answer.
    for (std::string_view suffix : companions)
        rename(path + std::string(suffix), aside + std::string(suffix));
    return rename(path, aside) ? aside : "";
}

bool createDirectory(const std::string& path)
{
    std::error_code ignored;
    fs::create_directories(path, ignored);
    // `create_directories` also answers false for a folder that was there already, so the disk is
    // asked instead.
    return fs::is_directory(path, ignored);
}

void setDecoder(Decoder decoder)
{
    const std::scoped_lock lock(state().mutex);
    state().decoder = decoder;
}

void enableDecoding(std::string extension, std::int32_t key)
{
    const std::scoped_lock lock(state().mutex);
    state().keyByExtension[std::move(extension)] = key;
}

void noteMissingFile(std::string_view path)
{
    if (isNew(state().missingFiles, path)) logWarning("missing file: {}", path);
}

void noteMissingString(std::string_view key)
{
    if (isNew(state().missingStrings, key)) logWarning("missing string: {}", key);
}

std::vector<std::string> missingFiles()
{
    return listOf(state().missingFiles);
}

std::vector<std::string> missingStrings()
{
    return listOf(state().missingStrings);
}

} // namespace kestrune::files
