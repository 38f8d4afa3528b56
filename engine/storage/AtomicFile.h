#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file writes that never leave a half-written file: a temporary file in the same folder is
// written and synced, then renamed over the target. A failure is logged and the old file stays.
// Files are made readable by their user only (0600) and missing folders 0700. A write costs one sync
// of its file, as a plain write would; folders are not synced (their journal carries new names).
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
    // data of all goes to the disk at once, so that their syncs share one journal commit. Tells for
    // each file whether it was written.
    static std::vector<bool> WriteEach(std::span<const Content> files);

    // Writes the files as one change: the first file is new (never replaced: an existing one fails
    // the commit) and its rename is the commit. Once it is in place the others follow, even when the
    // process dies before they are renamed: the next start finishes them (see
    // RemoveInterruptedWrites). Before it nothing changes. A later file that cannot be written at all
    // (a folder in its place, no room) is left out and logged. Tells for each file whether it landed;
    // the first tells whether the commit happened.
    static std::vector<bool> Commit(std::span<const Content> files);

    // The whole file, or nothing when it is missing or unreadable.
    static std::optional<std::string> ReadBytes(const std::filesystem::path& path);
    // As ReadBytes, with a leading byte-order mark removed.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);

    // Clears away what writes interrupted by a crash left below folder, for writers no longer
    // running: the temporaries of Write (<file>.<pid>-<n>.tmp) are removed; those of a Commit
    // (<file>.<pid>-<n>-<i>.tmp) are put in place when its first file is (the commit happened), else
    // removed. Returns how many temporaries were removed; FinishedCommits how many files were put in
    // place by the last call.
    static int RemoveInterruptedWrites(const std::filesystem::path& folder);
    [[nodiscard]] static int FinishedCommits();

    // How many file syncs the writes of this process made so far.
    [[nodiscard]] static long SyncsDone();

    // Test hook: the next `steps` steps on the disk go through (a temporary written, a file synced, a
    // file renamed), then the process "dies" before the one after, and every later write fails without
    // touching the disk; negative switches it off.
    static void SimulateCrashAfter(int steps);
    // Steps left before the simulated crash; negative once it happened or when switched off.
    [[nodiscard]] static int StepsBeforeSimulatedCrash();
};

} // namespace engine
