/*
 * Converts between moments, calendar dates and countdown texts. The countdown methods first reduce
 * their input to a whole number of seconds with spanOf, then split it by the unit constants. The
 * date methods go through std::tm in the device's time zone.
 */
#include "Data/TimeTransform.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Numeric.h"
#include "engine/Text.h"

#include <array>

using namespace engine;

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// A span from 100 to 160 gives 60, and one from 160 to 100 gives 0, so the divisions below never
// see a negative number.
int spanOf(std::int64_t start, std::int64_t end) {
    return end > start ? truncated(std::difftime(end, start)) : 0;
}

} // namespace

std::int64_t TimeTransform::currentTime() {
    return engineClock().wallTime();
}

std::tm TimeTransform::timeToStruct(std::int64_t moment) {
    const std::time_t seconds = moment;
    std::tm local{};
    // The _r form fills the caller's struct rather than a static one shared by all callers.
    localtime_r(&seconds, &local);
    return local;
}

std::string TimeTransform::dateInFormat(std::int64_t moment, const std::string& pattern) {
    constexpr std::size_t kDateBytes = 80;
    std::array<char, kDateBytes> text{};
    const std::tm local = timeToStruct(moment);
    // Unlike printf, strftime takes no arguments that a pattern could misread.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const std::size_t length = std::strftime(text.data(), text.size(), pattern.c_str(), &local);
#pragma GCC diagnostic pop
    // When the text does not fit, strftime returns 0 and leaves the buffer's contents unspecified,
    // so the string is built from the length.
    return {text.data(), length};
}

std::int64_t TimeTransform::FormatTotime(const std::string& text) {
    constexpr int kFirstYear = 1900;
    std::tm local{};
    // A negative value lets mktime work out whether daylight saving time applies at that date.
    local.tm_isdst = -1;
    const std::pair<char, int*> fields[] = {
        {'-', &local.tm_mon}, {'-', &local.tm_mday}, {' ', &local.tm_hour}, {':', &local.tm_min}, {':', &local.tm_sec}};
    std::string_view rest = text;
    local.tm_year = saturatedDifference(leadingInt(rest), kFirstYear);
    // Each separator is searched for after the previous one, so the pairs must stay in the order
    // of the text.
    for (const auto& [separator, field] : fields) {
        const std::size_t at = rest.find(separator);
        if (at == std::string_view::npos)
            return 0;
        rest.remove_prefix(at + 1);
        *field = leadingInt(rest);
    }
    // tm counts months from 0 and years from 1900, so "2013-05" becomes 113 and 4.
    local.tm_mon = saturatedDifference(local.tm_mon, 1);
    LOG_TRACE("timeInfo:%d %d %d - %d %d %d", local.tm_year, local.tm_mon, local.tm_mday, local.tm_hour, local.tm_min,
              local.tm_sec);
    return std::mktime(&local);
}

std::string TimeTransform::transFormTime(std::int64_t seconds) {
    // Minutes do not roll over into hours: 3700 seconds give "61:40 ".
    const int span = spanOf(0, seconds);
    return format("%d:%02d ", span / kMinute, span % kMinute);
}

std::string TimeTransform::transFormLongTime(std::int64_t start, std::int64_t end) {
    // Hours do not roll over into days: 93784 seconds give "26:03:04 ".
    const int span = spanOf(start, end);
    return format("%02d:%02d:%02d ", span / kHour, span % kHour / kMinute, span % kMinute);
}

int TimeTransform::transFormLongTimetoString(std::int64_t start, std::int64_t end, int part) {
    // The same 93784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds, one part a call.
    const int span = spanOf(start, end);
    switch (part) {
    case kDays:
        return span / kDay;
    case kHours:
        return span % kDay / kHour;
    case kMinutes:
        return span % kHour / kMinute;
    case kSeconds:
        return span % kMinute;
    default:
        return 0;
    }
}
