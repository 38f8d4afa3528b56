/*
 * Turns date-times into text and back by walking a pattern one run of equal characters at a time.
 * Formatting and exact parsing use the same test for which runs are fields and which are literal,
 * so a pattern means the same both ways. The reading helpers share a position that they move past
 * what they have read, and a caller finally compares it with the text length to refuse leftovers.
 * Lenient parsing sends pure digit runs to the exact parser and reads other text field by field.
 * Parsed results pass a validity check before they are returned.
 */
#include "engine/data/DateFormat.h"

#include "engine/data/Parse.h"

#include <cstddef>

namespace engine {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsFieldLetter(char c) {
    return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'm' || c == 's';
}

std::size_t RunLength(std::string_view pattern, std::size_t at) {
    std::size_t end = at;
    while (end < pattern.size() && pattern[end] == pattern[at])
        ++end;
    return end - at;
}

// The width covers digits only and the sign goes in front: -5 at width 2 gives "-05". Longer
// numbers are not cut.
std::string Padded(long long value, std::size_t width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

// Callers dereference the result unchecked after IsFieldLetter has accepted the letter, so the two
// lists of letters must stay the same.
int* FieldOf(LocalDateTime& moment, char letter) {
    switch (letter) {
    case 'y':
        return &moment.year;
    case 'M':
        return &moment.month;
    case 'd':
        return &moment.day;
    case 'H':
        return &moment.hour;
    case 'm':
        return &moment.minute;
    case 's':
        return &moment.second;
    default:
        return nullptr;
    }
}

// Reads between min and max digits at position; moves position past them.
std::optional<int> ReadDigits(std::string_view text, std::size_t& position, std::size_t min,
                              std::size_t max) {
    std::size_t end = position;
    while (end < text.size() && end - position < max && IsDigit(text[end]))
        ++end;
    // Too few digits leave the position where it was.
    if (end - position < min) return std::nullopt;
    auto value = Parse::Int(text.substr(position, end - position));
    position = end;
    return value;
}

// A literal longer than the remaining text simply fails to match. The position moves only on a
// match, so a failed attempt can be followed by another, as ReadMeridiem does.
bool ReadLiteral(std::string_view text, std::size_t& position, std::string_view literal) {
    if (text.substr(position, literal.size()) != literal) return false;
    position += literal.size();
    return true;
}

void SkipSpaces(std::string_view text, std::size_t& position) {
    while (position < text.size() && text[position] == ' ')
        ++position;
}

enum class Meridiem { None, Morning, Afternoon };

Meridiem ReadMeridiem(std::string_view text, std::size_t& position) {
    for (auto [word, meridiem] : {std::pair{std::string_view("上午"), Meridiem::Morning},
                                  std::pair{std::string_view("下午"), Meridiem::Afternoon},
                                  std::pair{std::string_view("AM"), Meridiem::Morning},
                                  std::pair{std::string_view("PM"), Meridiem::Afternoon},
                                  std::pair{std::string_view("am"), Meridiem::Morning},
                                  std::pair{std::string_view("pm"), Meridiem::Afternoon}})
        if (ReadLiteral(text, position, word)) return meridiem;
    return Meridiem::None;
}

// Converts a 12-hour clock to 24 hours: 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. With
// a marker, hours such as 0 or 13 are refused; without one the hour passes unchanged and is left
// to the later validity check.
bool ApplyMeridiem(Meridiem meridiem, int& hour) {
    if (meridiem == Meridiem::None) return true;
    if (hour < 1 || hour > 12) return false;
    hour = hour % 12 + (meridiem == Meridiem::Afternoon ? 12 : 0);
    return true;
}

// " H:mm[:ss]" after a date, with an optional meridiem before or after the clock.
bool ReadClock(std::string_view text, std::size_t& position, LocalDateTime& moment) {
    Meridiem before = ReadMeridiem(text, position);
    SkipSpaces(text, position);
    auto hour = ReadDigits(text, position, 1, 2);
    if (!hour || !ReadLiteral(text, position, ":")) return false;
    auto minute = ReadDigits(text, position, 2, 2);
    if (!minute) return false;
    // Starts at zero so that "H:mm" alone is accepted. Once a second colon is read, two digits
    // must follow, or the value turns to nullopt and the clock is refused.
    std::optional<int> second = 0;
    if (ReadLiteral(text, position, ":")) second = ReadDigits(text, position, 2, 2);
    if (!second) return false;
    SkipSpaces(text, position);
    // A trailing marker is read only if none came first. In "AM 3:05 PM" the "PM" therefore stays
    // unread, and ParseLenient refuses the text for its leftover.
    Meridiem after = before == Meridiem::None ? ReadMeridiem(text, position) : Meridiem::None;
    moment.hour = *hour;
    moment.minute = *minute;
    moment.second = *second;
    return ApplyMeridiem(before != Meridiem::None ? before : after, moment.hour);
}

std::optional<LocalDateTime> Valid(const LocalDateTime& moment) {
    if (!moment.IsValid()) return std::nullopt;
    return moment;
}

// The length alone picks the pattern, and its fixed field widths split the digits: "20240305"
// reads as 2024, 03, 05.
std::optional<LocalDateTime> ParseDigitRun(std::string_view text) {
    if (text.size() == 8) return DateFormat::Parse(text, "yyyyMMdd");
    if (text.size() == 14) return DateFormat::Parse(text, "yyyyMMddHHmmss");
    return std::nullopt;
}

} // namespace

std::string DateFormat::Format(const LocalDateTime& moment, std::string_view pattern) {
    std::string out;
    // FieldOf hands out mutable pointers, which the const argument cannot provide.
    LocalDateTime copy = moment;
    for (std::size_t i = 0; i < pattern.size();) {
        char letter = pattern[i];
        std::size_t run = RunLength(pattern, i);
        // Runs of three or more month, day or time letters are no field, so "MMM" is copied as it
        // stands. Parse must keep the same condition.
        if (!IsFieldLetter(letter) || (letter != 'y' && run > 2)) {
            out.append(pattern.substr(i, run));
        } else if (letter == 'y' && run <= 2) {
            // Short years keep only the last two digits: 2005 gives "05" for "yy" and "5" for "y".
            out += Padded(moment.year % 100, run);
        } else {
            out += Padded(*FieldOf(copy, letter), run);
        }
        i += run;
    }
    return out;
}

std::optional<LocalDateTime> DateFormat::Parse(std::string_view text, std::string_view pattern) {
    LocalDateTime moment;
    std::size_t position = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        char letter = pattern[i];
        std::size_t run = RunLength(pattern, i);
        if (!IsFieldLetter(letter) || (letter != 'y' && run > 2)) {
            if (!ReadLiteral(text, position, pattern.substr(i, run))) return std::nullopt;
        } else {
            // Longer runs want exactly their own number of digits, which is what lets adjacent
            // fields such as "yyyyMMdd" be split. A single letter takes two digits if it can, so
            // "Md" reads "111" as month 11, day 1.
            std::size_t min = run == 1 ? 1 : run;
            std::size_t max = run == 1 ? 2 : run;
            auto value = ReadDigits(text, position, min, max);
            if (!value) return std::nullopt;
            // A two-digit year is taken in this century's span as the platform does for "yy".
            *FieldOf(moment, letter) = letter == 'y' && run <= 2 ? 2000 + *value : *value;
        }
        i += run;
    }
    if (position != text.size()) return std::nullopt;
    return Valid(moment);
}

std::optional<LocalDateTime> DateFormat::ParseLenient(std::string_view text) {
    text = Parse::TrimWhiteSpace(text);
    // Text of digits only has no separators to guide the reader below, so its length must decide.
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos)
        return ParseDigitRun(text);
    LocalDateTime moment;
    std::size_t position = 0;
    auto year = ReadDigits(text, position, 4, 4);
    if (!year || position >= text.size()) return std::nullopt;
    // Remembered because the second separator must be the same one: "2024-3/5" is refused.
    char separator = text[position];
    if (separator != '/' && separator != '-' && separator != '.') return std::nullopt;
    ++position;
    auto month = ReadDigits(text, position, 1, 2);
    if (!month || !ReadLiteral(text, position, std::string_view(&separator, 1))) return std::nullopt;
    auto day = ReadDigits(text, position, 1, 2);
    if (!day) return std::nullopt;
    moment.year = *year;
    moment.month = *month;
    moment.day = *day;
    // With nothing after the day, the time keeps its default of midnight.
    if (position < text.size()) {
        bool separated = text[position] == ' ' || text[position] == 'T';
        if (!separated) return std::nullopt;
        ++position;
        SkipSpaces(text, position);
        // The clock must use up the rest of the text: "2024-03-05 3:07 PM" gives 15:07, while
        // anything after the marker fails.
        if (!ReadClock(text, position, moment) || position != text.size()) return std::nullopt;
    }
    return Valid(moment);
}

} // namespace engine
