#pragma once

#include "services/platform/QuelmarTableJsonObject.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The file shared with the companion apps: the primary external storage's top folder (from the native
// plug-in) + "/QuelmarTable/quelmarTable.csv", UTF-8 with a byte-order mark. Other apps write it, so its
// content is untrusted: what does not parse as the record is logged and counts as no file. This app
// never creates the file or its folder.
class QuelmarTableFile {
public:
    static constexpr std::string_view kFolderName = "QuelmarTable";
    static constexpr std::string_view kFileName = "quelmarTable.csv";
    static constexpr std::string_view kMask = "***";

    // Where the file is; none (logged) when the plug-in reports no storage path.
    [[nodiscard]] static std::optional<std::filesystem::path> FilePath();

    // The file's text when it holds the record; "" when it is missing, empty or not the record.
    [[nodiscard]] static std::string ReadContent();
    // The record, or none (logged) when the text is not a JSON object of its form.
    [[nodiscard]] static std::optional<QuelmarTableJsonObject> Parse(std::string_view content);

    // Replaces the text of a file that exists; false (logged) when it or its folder is missing or
    // the write fails.
    static bool Overwrite(std::string_view content);

    // Reads the file, lets change edit the record, and writes back only the fields change altered:
    // every other key, unknown ones included, keeps its value. False when there was nothing to change
    // (no usable file) or the write failed.
    static bool Rewrite(const std::function<void(QuelmarTableJsonObject&)>& change);

    // The text for the log: the values of account and member_code masked.
    [[nodiscard]] static std::string MaskedForLog(const engine::json::Json& document);

private:
    static std::optional<engine::json::Json> ParseObject(std::string_view content);
    static void LogPaths(const std::filesystem::path& file);
};
