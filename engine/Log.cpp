/*
 * Filters, formats and delivers log lines. The logging macros compare the priority with the
 * threshold before calling in, so writing does not check it again. The sink is shared by all
 * threads and is read and replaced under one mutex.
 */
#include "engine/Log.h"

#include "engine/Text.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex sinkMutex;
LogSink currentSink;

} // namespace

// Initialised at compile time, so lines logged during static construction already find the log
// silent.
std::atomic<LogPriority> detail::logThreshold{LogPriority::Silent};

const char* detail::projectPath(const char* sourceFile) {
    // Both sizes count a terminator, which cancels out: "/src/engine/Log.cpp" leaves 5, the length
    // of "/src/".
    constexpr std::size_t kRootLength = sizeof(__FILE__) - sizeof("engine/Log.cpp");
    const std::string_view root(__FILE__, kRootLength);
    return std::string_view(sourceFile).starts_with(root) ? sourceFile + kRootLength : sourceFile;
}

void setLog(LogPriority threshold, LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
    detail::logThreshold = threshold;
}

void writeLog(LogPriority priority, const char* tag, const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string message = formatList(pattern, arguments);
    va_end(arguments);

    // The lock is held while the sink runs, so lines do not interleave and a sink must not log or
    // call setLog itself.
    const std::lock_guard lock(sinkMutex);
    if (currentSink) {
        currentSink(priority, tag, message);
        return;
    }
    if (message.ends_with('\n'))
        message.pop_back();
    // Priorities start at Debug, so Warning, two above it, picks the third letter, W.
    const char letter = "DIWES"[static_cast<int>(priority) - static_cast<int>(LogPriority::Debug)];
    // A log line that cannot be written is lost, with nowhere left to tell of it.
    static_cast<void>(std::fprintf(stderr, "%c/%s: %s\n", letter, tag, message.c_str()));
}

std::string masked(std::string_view secret) {
    return format("<%zu bytes>", secret.size());
}

} // namespace engine
