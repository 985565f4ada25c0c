/*
 * Checks how durations, dates and the server's clock are turned into text and numbers. Tests that
 * depend on the time zone set it through a scoped object. The wall clock belongs to a test engine
 * and can be moved forward, so new hours and days need no waiting.
 */
#include "Data/Protocol/GameData.h"
#include "Data/TimeTransform.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

/// Runs the test in a time zone, and restores the one before.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // Copied first, because setenv may invalidate the pointer that getenv returned.
        if (const char* before = std::getenv("TZ"))
            m_before = before;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (m_before.empty())
            unsetenv("TZ");
        else
            setenv("TZ", m_before.c_str(), 1);
        tzset();
    }

private:
    std::string m_before;
};

TEST(TimeTransformTest, ShowsTheDurationsOwnMinutesInEveryZone) {
    // Three of these zones have an offset with a half hour, which would move the minutes if a
    // duration went through local time. 615 is 10 * 60 + 15.
    for (const char* zone : {"UTC", "Asia/Kolkata", "Australia/Adelaide", "America/St_Johns"}) {
        const TimeZone local(zone);
        EXPECT_EQ(TimeTransform::transFormTime(615), "10:15 ") << zone;
        EXPECT_EQ(TimeTransform::transFormTime(700), "11:40 ") << zone;
        EXPECT_EQ(TimeTransform::transFormTime(-5), "0:00 ") << zone;
    }
}

TEST(TimeTransformTest, SplitsLongSpans) {
    // Hours run on past 24 here, while the split below gives 1 for each part of 86400 + 3600 + 60
    // + 1.
    EXPECT_EQ(TimeTransform::transFormLongTime(0, 259'200), "72:00:00 ");
    for (int part = TimeTransform::kDays; part <= TimeTransform::kSeconds; ++part)
        EXPECT_EQ(TimeTransform::transFormLongTimetoString(0, 90'061, part), 1) << part;
    EXPECT_EQ(TimeTransform::transFormLongTimetoString(10, 5, TimeTransform::kHours), 0);
}

TEST(TimeTransformTest, ReadsTheServersDatesAsLocalTime) {
    const TimeZone local("Asia/Kolkata");
    // 2013-05-01 08:30:00 at UTC+5:30.
    EXPECT_EQ(TimeTransform::FormatTotime("2013-05-01 08:30:00"), 1'367'377'200);
    EXPECT_EQ(TimeTransform::FormatTotime("2013-05-01"), 0);
    EXPECT_EQ(TimeTransform::FormatTotime(""), 0);
}

TEST(TimeTransformTest, TellsANewHourAndANewDay) {
    const TimeZone local("UTC");
    TestEngine engine; // starts at 22:13:20 UTC
    GameData game(ServerSettings{});
    EXPECT_EQ(game.timeCompare(), 0);
    EXPECT_EQ(game.timeCompare(), 0);
    engine.clock.skipWallTime(3600);
    // 23:13 on the same day is a new hour, 2; a full day later the hour is the same and the day is
    // new, 1.
    EXPECT_EQ(game.timeCompare(), 2);
    engine.clock.skipWallTime(std::int64_t{24} * 3600);
    EXPECT_EQ(game.timeCompare(), 1);
    EXPECT_EQ(game.timeCompare(), 0);
    // After a reset the next call only records the time, so it gives 0 although midnight has
    // passed.
    game.reset();
    engine.clock.skipWallTime(3600);
    EXPECT_EQ(game.timeCompare(), 0);
}

TEST(TimeTransformTest, KeepsTheServerClockAndItsOffset) {
    TestEngine engine;
    GameData game(ServerSettings{});
    game.setServerNow(TestEngine::kStartTime + 600);
    game.addServerNow(5);
    // addServerNow moves this clock to 605 but not getSeverTime, which stays at 600.
    EXPECT_EQ(game.getServerNow(), TestEngine::kStartTime + 605);
    EXPECT_EQ(game.getSeverTime(), TestEngine::kStartTime + 600);
}

} // namespace
