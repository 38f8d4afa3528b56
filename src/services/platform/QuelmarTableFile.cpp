/*
 * Reads, checks and rewrites the JSON record in external storage. A read goes through the path
 * lookup, the file check and a trial parse, so callers receive either text that holds the record
 * or an empty string. A rewrite keeps the whole parsed document beside the typed record: the
 * record shows what changed, and the document carries the keys the record does not know back to
 * the file.
 */
#include "services/platform/QuelmarTableFile.h"

#include "services/platform/AndroidPluginManager.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

#include <system_error>

namespace {

// Gives compact text. The replace handler puts the Unicode replacement character in place of
// invalid UTF-8, for which dump would otherwise throw.
std::string Dump(const engine::json::Json& document) {
    return document.dump(-1, ' ', false, engine::json::Json::error_handler_t::replace);
}

} // namespace

std::optional<std::filesystem::path> QuelmarTableFile::FilePath() {
    AndroidPluginManager plugin;
    const auto top = plugin.GetPrimaryExternalStorageTopPath();
    plugin.Dispose();
    if (top.empty()) {
        engine::Log::Error("The shared table file cannot be found: the device reports no external storage");
        return std::nullopt;
    }
    return std::filesystem::path(top) / kFolderName / kFileName;
}

void QuelmarTableFile::LogPaths(const std::filesystem::path& file) {
    engine::Log::Info("directoryPath => " + file.parent_path().string());
    engine::Log::Info("filePath => " + file.string());
}

std::optional<engine::json::Json> QuelmarTableFile::ParseObject(std::string_view content) {
    // With exceptions off, broken text gives a discarded value, so that is tested before use. A
    // bare array or number parses but is refused as well.
    auto document = engine::json::Json::parse(content, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        engine::Log::Error("The shared table file is not a JSON object; it is ignored");
        return std::nullopt;
    }
    return document;
}

std::optional<QuelmarTableJsonObject> QuelmarTableFile::Parse(std::string_view content) {
    auto document = ParseObject(content);
    if (!document) return std::nullopt;
    QuelmarTableJsonObject table;
    std::string error;
    if (!engine::json::FromJson(*document, table, error)) {
        engine::Log::Error("The shared table file does not hold its record (" + error + "); it is ignored");
        return std::nullopt;
    }
    return table;
}

std::string QuelmarTableFile::ReadContent() {
    const auto file = FilePath();
    if (!file) return {};
    LogPaths(*file);
    std::error_code ignored;
    // The error_code overload does not throw; a path that cannot be examined counts as no file.
    if (!std::filesystem::is_regular_file(*file, ignored)) return {};
    auto content = engine::AtomicFile::ReadText(*file);
    if (!content || content->empty()) return {};
    if (!Parse(*content)) return {};
    return *content;
}

bool QuelmarTableFile::Overwrite(std::string_view content) {
    const auto file = FilePath();
    if (!file) return false;
    LogPaths(*file);
    std::error_code ignored;
    // The companion apps own the file; writing where it is missing would create it (or its folder).
    if (!std::filesystem::is_regular_file(*file, ignored)) {
        engine::Log::Error("The shared table file " + file->string() + " does not exist; it is not written");
        return false;
    }
    return engine::AtomicFile::WriteTextWithBom(*file, content);
}

bool QuelmarTableFile::Rewrite(const std::function<void(QuelmarTableJsonObject&)>& change) {
    const auto content = ReadContent();
    if (content.empty()) return false;
    // Parsed again as plain JSON, because the typed record would drop unknown keys.
    auto document = ParseObject(content);
    QuelmarTableJsonObject before;
    if (!document || !engine::json::FromJson(*document, before)) return false;
    QuelmarTableJsonObject after = before;
    change(after);

    const auto beforeJson = engine::json::ToJson(before);
    const auto afterJson = engine::json::ToJson(after);
    bool changed = false;
    // Compares field by field: if change only sets OpenCourse from 1 to 0, that key alone is
    // assigned and the others keep the form in which they were read.
    for (const auto& [key, value] : afterJson.items()) {
        if (beforeJson.at(key) == value) continue;
        (*document)[key] = value;
        changed = true;
    }
    // Equal records count as success without touching the file.
    if (!changed) return true;
    if (!Overwrite(Dump(*document))) return false;
    engine::Log::Info("Rewrite Quelmar Table Content: " + MaskedForLog(*document));
    return true;
}

std::string QuelmarTableFile::MaskedForLog(const engine::json::Json& document) {
    // Works on a copy, since the caller's document must keep the real values. A null stays
    // visible, so the log tells an absent account from a hidden one.
    auto masked = document;
    for (const char* key : {"account", "member_code"}) {
        auto found = masked.find(key);
        if (found != masked.end() && !found->is_null()) *found = kMask;
    }
    return Dump(masked);
}
