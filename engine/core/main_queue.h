#pragma once

#include <functional>

namespace kestrune {

/// Has `work` run on the main thread, in order of posting and never inside this call. Safe on any thread.
void postToMain(std::function<void()> work);

/// Runs what has been posted so far; what that posts waits for the next call.
void runMainQueue();

} // namespace kestrune
