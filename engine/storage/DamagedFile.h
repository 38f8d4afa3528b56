#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Keeps a damaged file for whoever looks into it later: <file>.bad is the newest, then <file>.bad.1 and
// <file>.bad.2; an older one falls off, so a store that breaks again never overwrites the last copy.
class DamagedFile {
public:
    static constexpr int kKeptCopies = 3;

    // Renames file to <file>.bad; false (logged under owner) when that fails.
    static bool MoveAside(const std::filesystem::path& file, std::string_view owner);
    // Copies file to <file>.bad and leaves it in place, for a file that is read in part.
    static bool CopyAside(const std::filesystem::path& file, std::string_view owner);

    [[nodiscard]] static std::filesystem::path CopyPath(const std::filesystem::path& file, int age);
};

} // namespace engine
