/*
 * Remembers a file's size and write time with a day, so a later check can tell whether the file
 * still looks untouched.
 */
#include "core/CompletedDayMark.h"

#include <system_error>

std::optional<CompletedDayMark> CompletedDayMark::Of(const std::filesystem::path& file, std::string day) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    const auto changed = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    return CompletedDayMark{file, std::move(day), size, changed};
}

bool CompletedDayMark::StillHolds(const std::filesystem::path& found, std::string_view today) const {
    if (found != file || day != today) return false;
    const auto now = Of(found, day);
    // A file that can no longer be looked at yields none here, so the mark fails.
    return now && now->size == size && now->changed == changed;
}
