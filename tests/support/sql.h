#pragma once

#include <string>

namespace kestrune {

/// Runs statements on an SQLite file as another program would, beside the game's own connection. False, and a failure
/// of the test with the reason, when they do not run.
bool runSql(const std::string& path, const std::string& statements);

} // namespace kestrune
