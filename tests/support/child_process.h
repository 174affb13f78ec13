#pragma once

#include <functional>

namespace kestrune {

/// Runs `body` in a forked process and waits for it. Its failed expectations are printed, and fail the test; so does
/// a crash. What it changes in memory is not seen here.
void inChildProcess(const std::function<void()>& body);

} // namespace kestrune
