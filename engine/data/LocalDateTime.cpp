/*
 * Does calendar arithmetic by turning the fields into a count of days or seconds from 1970-01-01
 * and turning the result back into fields. AddDays goes through AddSeconds, which makes that round
 * trip; AddMonths instead counts in months, since months differ in length. Counts before 1970 are
 * negative, so divisions round down rather than toward zero. FromTimePoint and ToTimePoint stand
 * apart: they go through the C library to apply the time zone.
 */
#include "engine/data/LocalDateTime.h"

#include <ctime>

namespace engine {

namespace {

constexpr long long kSecondsPerDay = 86400;

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil-days algorithm).
long long DaysFromCivil(long long year, int month, int day) {
    // Years are counted from March, which puts the leap day at the very end of a year; January and
    // February belong to the year before.
    year -= month <= 2 ? 1 : 0;
    // An era is 400 years, or 146097 days. The shift by 399 makes the division round down for
    // negative years.
    long long era = (year >= 0 ? year : year - 399) / 400;
    long long yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 gives the days before the month: 0, 31, 61, 92 and
    // so on.
    long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Subtracting 719468 makes 1970-01-01 day 0: era 4 gives 584388 days and the day of the era is
    // 135080, which add up to 719468.
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(long long days, int& year, int& month, int& day) {
    days += 719468;
    long long era = (days >= 0 ? days : days - 146096) / 146097;
    long long dayOfEra = days - era * 146097;
    // The terms take out the leap days before dividing. For the last day of an era, 146096 - 100 +
    // 4 - 1 = 145999, giving year 399; a plain division by 365 would give 400.
    long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    long long monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February move back to the next calendar year, undoing the shift in
    // DaysFromCivil.
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

// Rounds toward negative infinity for either sign: -1 / 86400 gives -1, where plain division gives
// 0.
long long FloorDivide(long long value, long long divisor) {
    long long quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

} // namespace

LocalDateTime LocalDateTime::FromTimePoint(std::chrono::system_clock::time_point moment) {
    // Rounds down, so half a second before the epoch becomes -1 second, not 0.
    auto seconds = std::chrono::floor<std::chrono::seconds>(moment);
    std::time_t time = std::chrono::system_clock::to_time_t(std::chrono::system_clock::time_point(seconds));
    std::tm local{};
    localtime_r(&time, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::chrono::system_clock::time_point LocalDateTime::ToTimePoint() const {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative flag lets mktime work out whether daylight saving applies on that date; 0 would
    // claim standard time and move summer times by an hour.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

int LocalDateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    long long weekday = (DayNumber() + 4) % 7;
    // The remainder takes the sign of the dividend. Day -5, 1969-12-27, gives -1, which becomes 6,
    // a Saturday.
    return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}

LocalDateTime LocalDateTime::AddDays(long long days) const {
    return AddSeconds(days * kSecondsPerDay);
}

LocalDateTime LocalDateTime::AddSeconds(long long seconds) const {
    return FromSecondsSinceEpoch(SecondsSinceEpoch() + seconds);
}

LocalDateTime LocalDateTime::AddMonths(int months) const {
    // Months counted from January of year 0. January 2024 less one month is 24287, which splits
    // into year 2023 and remainder 11, so December.
    long long monthIndex = static_cast<long long>(year) * 12 + (month - 1) + months;
    LocalDateTime moved = *this;
    moved.year = static_cast<int>(FloorDivide(monthIndex, 12));
    moved.month = static_cast<int>(monthIndex - static_cast<long long>(moved.year) * 12) + 1;
    int lastDay = DaysInMonth(moved.year, moved.month);
    // The day is cut after the year and month are settled, because February's length depends on
    // both.
    if (moved.day > lastDay) moved.day = lastDay;
    return moved;
}

LocalDateTime LocalDateTime::Date() const {
    return {year, month, day, 0, 0, 0};
}

bool LocalDateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int LocalDateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the table index; with 0 days, no day can fit such a month.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool LocalDateTime::IsValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59;
}

long long LocalDateTime::DayNumber() const {
    return DaysFromCivil(year, month, day);
}

long long LocalDateTime::SecondsSinceEpoch() const {
    return DayNumber() * kSecondsPerDay + hour * 3600LL + minute * 60LL + second;
}

LocalDateTime LocalDateTime::FromSecondsSinceEpoch(long long seconds) {
    long long days = FloorDivide(seconds, kSecondsPerDay);
    // The floored day count keeps this between 0 and 86399: -1 second is day -1 with 86399 left,
    // so 1969-12-31 23:59:59.
    long long rest = seconds - days * kSecondsPerDay;
    LocalDateTime moment;
    CivilFromDays(days, moment.year, moment.month, moment.day);
    moment.hour = static_cast<int>(rest / 3600);
    moment.minute = static_cast<int>(rest % 3600 / 60);
    moment.second = static_cast<int>(rest % 60);
    return moment;
}

long long LocalDateTime::SecondsBetween(const LocalDateTime& from, const LocalDateTime& to) {
    return to.SecondsSinceEpoch() - from.SecondsSinceEpoch();
}

} // namespace engine
