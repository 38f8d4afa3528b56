#pragma once

#include "engine/data/LocalDateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Date-time text by pattern. Pattern letters: yyyy (4-digit year), yy, MM/M (month), dd/d (day),
// HH/H (hour 0-23), mm/m (minute), ss/s (second); the two-letter forms pad with a zero. Every
// other character is literal, so "yyyy/MM/dd/HH/mm" and "yyyyMMddHHmmss" work as written.
class DateFormat {
public:
    static std::string Format(const LocalDateTime& moment, std::string_view pattern);

    // Exact reading: the text must follow the pattern wholly (two-letter forms want two digits, one-letter
    // forms take one or two) and the result must be a real date. Fields the pattern lacks stay 0001-01-01
    // 00:00:00.
    static std::optional<LocalDateTime> Parse(std::string_view text, std::string_view pattern);

    // The general reader for stored dates and birthdays: "yyyy/M/d", "yyyy-M-d", "yyyy.M.d" (either
    // padding), optionally followed by " H:mm" or " H:mm:ss" (or "T…", with AM/PM or 上午/下午 markers),
    // and the digit runs "yyyyMMdd" and "yyyyMMddHHmmss". Surrounding white space is ignored.
    static std::optional<LocalDateTime> ParseLenient(std::string_view text);
};

} // namespace engine
