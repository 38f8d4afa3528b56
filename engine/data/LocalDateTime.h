#pragma once

#include <chrono>
#include <compare>

namespace engine {

// A calendar date and clock time in the local time zone, to the second. Arithmetic is on the
// calendar (a day is always 24 hours); only the time-point conversions consult the time zone.
struct LocalDateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static LocalDateTime FromTimePoint(std::chrono::system_clock::time_point moment);
    [[nodiscard]] std::chrono::system_clock::time_point ToTimePoint() const;

    // 0 = Sunday … 6 = Saturday.
    [[nodiscard]] int DayOfWeek() const;
    [[nodiscard]] LocalDateTime AddDays(long long days) const;
    [[nodiscard]] LocalDateTime AddSeconds(long long seconds) const;
    // Keeps the time; a day past the new month's end becomes its last day (Jan 31 + 1 month = Feb 29/28).
    [[nodiscard]] LocalDateTime AddMonths(int months) const;
    // The same day at 00:00:00.
    [[nodiscard]] LocalDateTime Date() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    // Every field in its range (month 1-12, day within the month, 0-23, 0-59, 0-59).
    [[nodiscard]] bool IsValid() const;

    // Calendar counts from 1970-01-01 00:00:00, ignoring the time zone; differences of them are
    // differences of clock readings.
    [[nodiscard]] long long DayNumber() const;
    [[nodiscard]] long long SecondsSinceEpoch() const;
    static LocalDateTime FromSecondsSinceEpoch(long long seconds);
    // to − from, in seconds.
    static long long SecondsBetween(const LocalDateTime& from, const LocalDateTime& to);

    auto operator<=>(const LocalDateTime&) const = default;
};

} // namespace engine
