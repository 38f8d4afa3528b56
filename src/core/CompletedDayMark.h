#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The month file in which a save last found or made today's completed mark, as it was on disk then:
// later saves that day need not read it again while it is unchanged.
struct CompletedDayMark {
    std::filesystem::path file;
    std::string day;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed;

    // Taken from the file as it is now; none when it cannot be looked at.
    static std::optional<CompletedDayMark> Of(const std::filesystem::path& file, std::string day);
    [[nodiscard]] bool StillHolds(const std::filesystem::path& found, std::string_view today) const;
};
