#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

/// The source of frame time and wall time. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds that only ever grow; frames are timed by their differences.
    virtual double frameTime() const = 0;
    /// Seconds since 1970.
    virtual std::int64_t wallTime() const = 0;
};

class SystemClock final : public Clock {
public:
    double frameTime() const override;
    std::int64_t wallTime() const override;
};

/// A clock that moves only when told to.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::int64_t wallTime) : m_wallBase(wallTime) {}

    double frameTime() const override;
    std::int64_t wallTime() const override;

    /// Lets time pass on both scales.
    void advance(double seconds);
    /// Moves the wall time alone.
    void skipWallTime(std::int64_t seconds) { m_wallBase += seconds; }

private:
    std::atomic<std::int64_t> m_wallBase;
    std::atomic<std::int64_t> m_microseconds = 0;
};

/// The running engine's clock.
const Clock& engineClock();

} // namespace engine
