#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace kestrune {

enum class LogLevel { Debug, Warning };
using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Sends the log elsewhere; an empty sink puts it back on standard error.
void setLogSink(LogSink sink);
/// Safe on any thread.
void writeLog(LogLevel level, std::string_view line);

template <typename... Args>
void logLine(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace kestrune
