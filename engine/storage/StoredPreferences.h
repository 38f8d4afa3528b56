#pragma once

#include "engine/core/Event.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Typed key/value store kept in one JSON file, rewritten atomically:
// {"key": {"type": "int" | "float" | "string", "value": …}, …}.
// Readers always see every change at once. The file is written on every change, except while writes
// are held: the frame loop holds them for one frame, so a frame's changes cost one write at its end.
// A damaged file is moved aside as <file>.bad (DamagedFile keeps three), logged, and the store starts
// empty; an entry of the wrong type is logged and dropped, the file copied aside and the rest kept.
class StoredPreferences {
public:
    // Opens (or re-opens) the store at path. Without a call the first use opens DataFolder()/"prefs.json".
    static void Open(const std::filesystem::path& path);
    static std::filesystem::path DefaultPath();
    static std::filesystem::path CurrentPath();
    // Forgets the open store, so the next use opens the default path again (tests change data folders).
    static void Close();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // A missing key, or one holding another type, gives the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the changes not yet in the file now (the frame loop does at pause and quit; sign-out too).
    static void Save();
    // While held, changes wait in memory; the release writes them in one go. Holds nest.
    static void HoldWrites();
    static void ReleaseWrites();
    [[nodiscard]] static bool HasUnsavedChanges();
    // For a caller that writes the file in one batch with others (AtomicFile::WriteEach), so that their
    // syncs share one journal commit: the path and text with every change so far, none when nothing
    // waits. MarkSaved after the batch wrote it; otherwise the changes wait for the next write.
    struct UnsavedFile {
        std::filesystem::path path;
        std::string text;
    };
    [[nodiscard]] static std::optional<UnsavedFile> Unsaved();
    static void MarkSaved();

    // Raised after every change with its key ("" after DeleteAll).
    static inline Event<std::string> changed;
};

} // namespace engine
