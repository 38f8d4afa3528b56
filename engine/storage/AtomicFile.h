#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

    // One file of WriteEach: head, then bytes.
    struct Content {
        std::filesystem::path path;
        std::string_view head;
        std::string_view bytes;
    };
    // Writes each file as Write does, every one whole on its own and replaced in the given order; the
    // data of all goes to the disk at once, so that their syncs share one journal commit, and every
    // folder that got a new name is synced once at the end. Tells for each file whether it was written.
    static std::vector<bool> WriteEach(std::span<const Content> files);

    // The whole file, or nothing when it is missing or unreadable.
    static std::optional<std::string> ReadBytes(const std::filesystem::path& path);
    // As ReadBytes, with a leading byte-order mark removed.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);

    // Removes the temporary files that writes interrupted by a crash left below folder: only names of
    // the form <file>.<pid>-<n>.tmp that Write makes, and only of writers no longer running.
    // Returns how many were removed.
    static int RemoveInterruptedWrites(const std::filesystem::path& folder);

    // Test hook: the next write stops after the temporary file is synced and before the rename, as
    // if the process died there; later writes fail too.
    static void SimulateCrashBeforeRename(bool crash);
    // Test hook: the next `writes` writes go through, then the process "dies" before the rename of
    // the one after, and every later write fails without touching the disk; negative switches it off.
    static void SimulateCrashAfter(int writes);
    // Writes left before the simulated crash; negative once it happened or when switched off.
    [[nodiscard]] static int WritesBeforeSimulatedCrash();
};

} // namespace engine
