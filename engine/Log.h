#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogPriority { Debug = 3, Info, Warning, Error, Silent };

using LogSink = std::function<void(LogPriority, std::string_view tag, std::string_view message)>;

/// Hands lines of at least `threshold` to `sink`, or to standard error without one. The log starts silent.
void setLog(LogPriority threshold, LogSink sink = {});

[[gnu::format(printf, 3, 4)]] void writeLog(LogPriority priority, const char* tag, const char* pattern, ...);

/// Stands in for a secret in a log line: it tells only the length.
std::string masked(std::string_view secret);

namespace detail {
extern std::atomic<LogPriority> logThreshold;
const char* projectPath(const char* sourceFile);
} // namespace detail

} // namespace engine

/// Writes one line. The arguments are not evaluated while the priority is off.
#define LOG_LINE(priority, tag, ...)                                                                                   \
    do {                                                                                                               \
        if (::engine::LogPriority::priority >= ::engine::detail::logThreshold.load(std::memory_order_relaxed))         \
            ::engine::writeLog(::engine::LogPriority::priority, tag, __VA_ARGS__);                                     \
    } while (false)

#define LOG_AT_SOURCE(priority, tag, pattern, ...)                                                                     \
    LOG_LINE(priority, tag, "[%s:%d]: " pattern, ::engine::detail::projectPath(__FILE__),                              \
             __LINE__ __VA_OPT__(, ) __VA_ARGS__)

/// Tagged lines that begin with their source path and line.
#define LOG_DEBUG(tag, ...) LOG_AT_SOURCE(Debug, tag, __VA_ARGS__)
#define LOG_ERROR(tag, ...) LOG_AT_SOURCE(Error, tag, __VA_ARGS__)

/// The engine's own log, for plain traces.
#define LOG_TRACE(...) LOG_LINE(Debug, "engine", __VA_ARGS__)
