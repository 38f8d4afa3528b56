/*
 * Sets a damaged file aside under a numbered name before its owner writes a new one. Both entry
 * points first push the existing copies one step older, which frees the newest name, then rename
 * or copy the file there. A failure of that last step is logged and returned as false.
 */
#include "engine/storage/DamagedFile.h"

#include "engine/core/Log.h"

#include <string>
#include <system_error>

namespace engine {
namespace {

void ShiftOlderCopies(const std::filesystem::path& file) {
    std::error_code ignored;
    // Oldest first, so each rename finds its target name free: .bad.2 is removed, .bad.1 becomes
    // .bad.2, then .bad becomes .bad.1. Errors are ignored because fewer than three copies is the
    // normal case.
    std::filesystem::remove(DamagedFile::CopyPath(file, DamagedFile::kKeptCopies - 1), ignored);
    for (int age = DamagedFile::kKeptCopies - 1; age >= 1; --age)
        std::filesystem::rename(DamagedFile::CopyPath(file, age - 1), DamagedFile::CopyPath(file, age),
                                ignored);
}

bool Reported(const std::error_code& error, const std::filesystem::path& file, std::string_view owner) {
    if (!error) return true;
    Log::Error(std::string(owner) + ": cannot keep a copy of " + file.string() + ": " + error.message());
    return false;
}

} // namespace

std::filesystem::path DamagedFile::CopyPath(const std::filesystem::path& file, int age) {
    auto copy = file;
    copy += age == 0 ? std::string(".bad") : ".bad." + std::to_string(age);
    return copy;
}

bool DamagedFile::MoveAside(const std::filesystem::path& file, std::string_view owner) {
    ShiftOlderCopies(file);
    std::error_code error;
    std::filesystem::rename(file, CopyPath(file, 0), error);
    return Reported(error, file, owner);
}

bool DamagedFile::CopyAside(const std::filesystem::path& file, std::string_view owner) {
    ShiftOlderCopies(file);
    std::error_code error;
    // Overwriting lets the copy succeed even when the shift could not move the previous .bad away.
    std::filesystem::copy_file(file, CopyPath(file, 0), std::filesystem::copy_options::overwrite_existing,
                               error);
    return Reported(error, file, owner);
}

} // namespace engine
