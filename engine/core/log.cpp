/*
 * Passes each line to the sink, or to standard error when there is none, under one lock. The sink
 * runs with that lock held, so it must not log or replace the sink itself.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace kestrune {
namespace {

struct Log {
    std::mutex mutex;
    LogSink sink;
};

Log& theLog()
{
    static Log& log = *new Log; // worker threads may still write while the process ends
    return log;
}

} // namespace

void setLogSink(LogSink sink)
{
    const std::lock_guard lock(theLog().mutex);
    theLog().sink = std::move(sink);
}

void writeLog(LogLevel level, std::string_view line)
{
    if (line.ends_with('\n')) line.remove_suffix(1);
    const std::lock_guard lock(theLog().mutex);
    if (theLog().sink) return theLog().sink(level, line);
    // The view need not end in a zero, hence the explicit length.
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Warning ? "warning: " : "", static_cast<int>(line.size()),
                 line.data());
}

} // namespace kestrune
