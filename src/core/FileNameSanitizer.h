#pragma once

#include <string>
#include <string_view>

// Turns deciphered data (community, member id and name, account) into one safe path component,
// so that no such value can climb out of, or reach across, the app's data folders.
class FileNameSanitizer {
public:
    static constexpr char kReplacement = '_';

    // Separators, NUL and control characters become "_"; ".", ".." and "" become "_".
    static std::string Sanitize(std::string_view component);

private:
    static bool IsReplacedByte(unsigned char byte);
    static bool IsC1ControlAt(std::string_view text, std::size_t index);
};
