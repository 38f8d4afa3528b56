#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file writes that never leave a half-written file: a temporary file in the same folder is
// written and synced, then renamed over the target (and the folder synced when the name is new). A
// failure is logged and the old file stays.
class AtomicFile {
public:
    // Creates missing parent folders.
    static bool Write(const std::filesystem::path& path, std::string_view bytes);
    // head, then bytes, as one file.
    static bool Write(const std::filesystem::path& path, std::string_view head, std::string_view bytes);
    static bool WriteTextWithBom(const std::filesystem::path& path, std::string_view text);

    // The whole file, or nothing when it is missing or unreadable.
    static std::optional<std::string> ReadBytes(const std::filesystem::path& path);
    // As ReadBytes, with a leading byte-order mark removed.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);

    // Test hook: the next writes stop after the temporary file is synced and before the rename,
    // as if the process died there.
    static void SimulateCrashBeforeRename(bool crash);
};

} // namespace engine
