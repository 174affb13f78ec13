#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::bake {

std::optional<std::string> readFile(const std::string& path);

/// Writes the whole file or nothing, making its folders.
bool writeFile(const std::string& path, std::string_view bytes);

bool fileExists(const std::string& path);

/// The files at any depth below `folder` whose names end in `suffix`: sorted, and relative to `folder`.
std::vector<std::string> filesBelow(const std::string& folder, std::string_view suffix = {});

/// Runs a program from the search path, without a shell, and returns whether it succeeded. Both of its output streams
/// go to `logFile`.
bool runProgram(const std::vector<std::string>& arguments, const std::string& logFile);

} // namespace kestrune::bake
