#pragma once

#include <cstdint>
#include <ctime>
#include <string>

/// Dates and countdowns. Moments are seconds since 1970, and dates are in the device's time zone.
class TimeTransform {
public:
    /// The parts of a span; the hours, minutes and seconds are those beyond the next larger unit.
    enum SpanPart { kDays = 1, kHours, kMinutes, kSeconds };

    /// The device clock.
    static std::int64_t currentTime();
    static std::tm timeToStruct(std::int64_t moment);
    /// By a strftime pattern; empty when the result needs 80 bytes or more.
    static std::string dateInFormat(std::int64_t moment, const std::string& pattern);
    /// The moment of a text such as "2013-05-01 08:30:00"; 0 when it lacks one of the separators.
    static std::int64_t FormatTotime(const std::string& text);

    /// Such as "11:40 ". A negative duration counts as 0.
    static std::string transFormTime(std::int64_t seconds);
    /// Such as "72:00:00 ". Here and below, a span whose end is not after its start counts as 0.
    static std::string transFormLongTime(std::int64_t start, std::int64_t end);
    /// One `SpanPart` of the span; 0 for an unknown part.
    static int transFormLongTimetoString(std::int64_t start, std::int64_t end, int part);
};
