/*
 * Reads time from the system, or from a microsecond counter that `advance` moves and both scales
 * of the virtual clock share.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

} // namespace

double SystemClock::frameTime() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::wallTime() const {
    return std::time(nullptr);
}

double VirtualClock::frameTime() const {
    return static_cast<double>(m_microseconds) / kMicrosecondsPerSecond;
}

std::int64_t VirtualClock::wallTime() const {
    return m_wallBase + m_microseconds / kMicrosecondsPerSecond;
}

void VirtualClock::advance(double seconds) {
    // Each step is rounded to a whole microsecond, so one of 0.0000004 seconds adds nothing.
    m_microseconds += std::llround(seconds * kMicrosecondsPerSecond);
}

} // namespace engine
