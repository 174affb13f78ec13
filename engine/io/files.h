#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The app's files and the writable folder. A relative path is looked for in the search paths; an absolute one is
/// taken as it is. Safe on any thread.
namespace kestrune::files {

void setSearchPaths(std::vector<std::string> folders);
void setWritablePath(std::string folder);
/// Ends in "/". It is not a search path.
std::string writablePath();

/// Where the file is, or "" when there is none.
std::string fullPath(std::string_view path);
bool exists(std::string_view path);
bool directoryExists(std::string_view path);
/// In bytes; 0 for a missing file.
std::uint64_t size(std::string_view path);
/// The whole file, after the decoding hook. A missing one is logged once and recorded: ask `exists` first for a
/// file that may well be absent.
std::optional<std::string> read(std::string_view path);
/// Whether `read` passes this file through the decoding hook, so that its bytes on disk are not what it holds.
bool isDecoded(std::string_view path);

// These take absolute paths.
/// Replaces the file whole or not at all.
bool write(const std::string& path, std::string_view bytes);
bool remove(const std::string& path);
/// Replaces what is at `to`.
bool rename(const std::string& from, const std::string& to);
/// Makes the parents too; true when the folder is there afterwards.
bool createDirectory(const std::string& path);
/// Keeps a file that could not be read beside it, under the first free name of "PATH.damaged-1", "-2", ..., so that
/// no earlier copy is overwritten. Each companion (a suffix such as "-wal") that is there follows under the same name
/// with its suffix. Returns the file's new name; "" when it could not be moved.
std::string moveAside(const std::string& path, std::initializer_list<std::string_view> companions = {});

/// Changes the bytes in place, and may shorten `length`.
using Decoder = void (*)(const std::string& path, unsigned char* data, std::uint64_t& length, std::int32_t key);
void setDecoder(Decoder decoder);
/// Passes every file with this extension (no dot, case-sensitive) through the decoder.
void enableDecoding(std::string extension, std::int32_t key);

// What was asked for and is not there; each name is logged once.
void noteMissingFile(std::string_view path);
void noteMissingString(std::string_view key);
std::vector<std::string> missingFiles();
std::vector<std::string> missingStrings();

} // namespace kestrune::files
