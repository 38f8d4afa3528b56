/*
 * Checks a calendar date and time without a zone of its own, and the patterns that turn it into
 * text and back. Conversions to and from time points depend on the process's time zone, so those
 * tests run in a fixture that fixes it; the arithmetic, formatting and parsing tests do not need
 * it. Parse holds text strictly to one pattern, while ParseLenient tries to recognise several
 * common forms, and both return an empty optional on failure.
 */
#include "engine/data/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

// Readable failure messages for the tables below.
void PrintTo(const LocalDateTime& moment, std::ostream* out) {
    *out << DateFormat::Format(moment, "yyyy-MM-dd HH:mm:ss");
}

} // namespace engine

namespace {

using engine::DateFormat;
using engine::LocalDateTime;
using namespace std::chrono;

// Runs a test in a fixed time zone and restores the process's own afterwards.
class TimeZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copies the value, because the pointer from getenv may not survive the setenv below. If
        // TZ was unset, old_ stays empty and TearDown unsets it again instead of leaving an empty
        // string. The POSIX offset counts west of Greenwich, so "CST-8" means eight hours ahead of
        // UTC.
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", "CST-8", 1);
        ::tzset();
    }
    void TearDown() override {
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST_F(TimeZoneTest, TimePointConversionsUseTheLocalZone) {
    auto midnightUtc = sys_days{year{2024} / 5 / 1};
    // 00:30 UTC is 08:30 local time, and the 999 ms are cut off, not rounded up to a second.
    EXPECT_EQ(LocalDateTime::FromTimePoint(midnightUtc + 30min + 999ms),
              (LocalDateTime{2024, 5, 1, 8, 30, 0}));
    EXPECT_EQ((LocalDateTime{2024, 5, 1, 8, 0, 0}).ToTimePoint(), midnightUtc);
    LocalDateTime leapDay{2024, 2, 29, 23, 59, 59};
    EXPECT_EQ(LocalDateTime::FromTimePoint(leapDay.ToTimePoint()), leapDay);
}

TEST(LocalDateTime, CalendarArithmetic) {
    LocalDateTime endOfYear{2023, 12, 31, 23, 59, 30};
    // 30 seconds reach midnight and the other 15 fall in the new year, so every field changes.
    EXPECT_EQ(endOfYear.AddSeconds(45), (LocalDateTime{2024, 1, 1, 0, 0, 15}));
    // 31 days lead to 31 January and 29 more to 29 February, as 2024 is a leap year. The time of
    // day stays.
    EXPECT_EQ(endOfYear.AddDays(60), (LocalDateTime{2024, 2, 29, 23, 59, 30}));
    EXPECT_EQ(endOfYear.AddDays(-365), (LocalDateTime{2022, 12, 31, 23, 59, 30}));
    // February has no 31st, so the day is cut to the last one of the month.
    EXPECT_EQ((LocalDateTime{2024, 1, 31}).AddMonths(1), (LocalDateTime{2024, 2, 29}));
    // Twelve months back is January 2023, and one more crosses into December 2022.
    EXPECT_EQ((LocalDateTime{2024, 1, 15}).AddMonths(-13), (LocalDateTime{2022, 12, 15}));
    EXPECT_EQ(endOfYear.Date(), (LocalDateTime{2023, 12, 31}));
    // One day and one hour: 86400 + 3600 = 90000, positive when the second moment is later.
    EXPECT_EQ(LocalDateTime::SecondsBetween(LocalDateTime{2024, 5, 1}, LocalDateTime{2024, 5, 2, 1, 0, 0}),
              90000);
    // The day outweighs the hour: 23:00 on the 1st comes before midnight on the 2nd.
    EXPECT_LT((LocalDateTime{2024, 5, 1, 23}), (LocalDateTime{2024, 5, 2}));
}

TEST(LocalDateTime, DayOfWeekAndMonthLengths) {
    // Days count from Sunday as 0 to Saturday as 6.
    EXPECT_EQ((LocalDateTime{2024, 5, 5}).DayOfWeek(), 0);
    EXPECT_EQ((LocalDateTime{2024, 5, 11}).DayOfWeek(), 6);
    EXPECT_EQ((LocalDateTime{1970, 1, 1}).DayOfWeek(), 4);
    // Days before 1970 are negative when counted from the epoch, yet the weekday must still land
    // in 0 to 6.
    EXPECT_EQ((LocalDateTime{1969, 12, 31}).DayOfWeek(), 3);
    EXPECT_EQ(LocalDateTime::DaysInMonth(2024, 2), 29);
    // 1900 divides by 100 but not by 400, so it is no leap year; 2000 divides by 400 and is one.
    EXPECT_EQ(LocalDateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(LocalDateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(LocalDateTime::DaysInMonth(2023, 4), 30);
}

TEST(DateFormat, FormatsThePatternsInUse) {
    LocalDateTime moment{2024, 5, 7, 9, 3, 8};
    struct Case {
        const char* pattern;
        const char* text;
    };
    // A doubled letter pads to two digits and a single one does not, so month 5 is "05" under MM
    // and "5" under M. Case matters: MM is the month and mm the minute.
    for (const auto& [pattern, text] : std::vector<Case>{{"yyyy-MM-dd HH:mm:ss", "2024-05-07 09:03:08"},
                                                         {"yyyyMMddHHmmss", "20240507090308"},
                                                         {"yyyy-MM-dd", "2024-05-07"},
                                                         {"yyyy_MM", "2024_05"},
                                                         {"yyyy/MM/dd", "2024/05/07"},
                                                         {"yyyy/MM/dd/HH/mm", "2024/05/07/09/03"},
                                                         {"HH:mm", "09:03"},
                                                         {"MM/dd", "05/07"},
                                                         {"yyyy/M/d", "2024/5/7"},
                                                         {"H:m:s", "9:3:8"}})
        EXPECT_EQ(DateFormat::Format(moment, pattern), text) << pattern;
}

TEST(DateFormat, ExactParseFollowsThePatternAndChecksRanges) {
    struct Case {
        const char* text;
        const char* pattern;
        // Empty where the text must be refused.
        std::optional<LocalDateTime> value;
    };
    // MM needs two digits, while M takes one or two, as "2024/12/31" shows. The whole text must
    // match, so a trailing blank or another separator fails. Ranges are checked after that: 29
    // February needs a leap year, and hour 24 and minute 60 are out. Fields absent from the
    // pattern stay at zero.
    for (const auto& [text, pattern, value] :
         std::vector<Case>{{"2024/05/07/09/03", "yyyy/MM/dd/HH/mm", LocalDateTime{2024, 5, 7, 9, 3, 0}},
                           {"20240507090308", "yyyyMMddHHmmss", LocalDateTime{2024, 5, 7, 9, 3, 8}},
                           {"2024/5/7", "yyyy/M/d", LocalDateTime{2024, 5, 7}},
                           {"2024/12/31", "yyyy/M/d", LocalDateTime{2024, 12, 31}},
                           {"2024/5/7/9/3", "yyyy/MM/dd/HH/mm", std::nullopt},
                           {"2024/05/07/09/03 ", "yyyy/MM/dd/HH/mm", std::nullopt},
                           {"2024-05-07", "yyyy/MM/dd", std::nullopt},
                           {"2023-02-29", "yyyy-MM-dd", std::nullopt},
                           {"2024-13-01", "yyyy-MM-dd", std::nullopt},
                           {"2024-05-07 24:00:00", "yyyy-MM-dd HH:mm:ss", std::nullopt},
                           {"2024-05-07 23:60:00", "yyyy-MM-dd HH:mm:ss", std::nullopt},
                           {"", "yyyy-MM-dd", std::nullopt}})
        EXPECT_EQ(DateFormat::Parse(text, pattern), value) << text << " / " << pattern;
}

TEST(DateFormat, LenientParseAcceptsTheCommonForms) {
    struct Case {
        const char* text;
        std::optional<LocalDateTime> value;
    };
    // Outer blanks and one-digit fields are accepted, but both date separators must be the same.
    // The half-day marks may stand before or after the time: 下午 1:05 becomes 13:05, 上午 12:00
    // becomes 0:00 and 12:30 PM stays 12:30, while hour 13 with a mark is refused. Bare digits
    // pass with 8 or 14 of them, not with 6, and a two-digit year is refused.
    for (const auto& [text, value] :
         std::vector<Case>{{"1950/03/04", LocalDateTime{1950, 3, 4}},
                           {"1950/3/4", LocalDateTime{1950, 3, 4}},
                           {" 1950-03-04 ", LocalDateTime{1950, 3, 4}},
                           {"2024-05-07 09:03:08", LocalDateTime{2024, 5, 7, 9, 3, 8}},
                           {"2024/05/07 9:03:08", LocalDateTime{2024, 5, 7, 9, 3, 8}},
                           {"2024-05-07T09:03", LocalDateTime{2024, 5, 7, 9, 3, 0}},
                           {"2024/5/7 下午 1:05:00", LocalDateTime{2024, 5, 7, 13, 5, 0}},
                           {"2024/5/7 上午 12:00:00", LocalDateTime{2024, 5, 7, 0, 0, 0}},
                           {"2024/5/7 12:30:00 PM", LocalDateTime{2024, 5, 7, 12, 30, 0}},
                           {"19500304", LocalDateTime{1950, 3, 4}},
                           {"20240507090308", LocalDateTime{2024, 5, 7, 9, 3, 8}},
                           {"1950/02/30", std::nullopt},
                           {"1950/03-04", std::nullopt},
                           {"1950/03/04x", std::nullopt},
                           {"2024/5/7 下午 13:05:00", std::nullopt},
                           {"195003", std::nullopt},
                           {"50/3/4", std::nullopt},
                           {"", std::nullopt},
                           {"abc", std::nullopt}})
        EXPECT_EQ(DateFormat::ParseLenient(text), value) << text;
}

} // namespace
