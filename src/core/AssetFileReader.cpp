/*
 * Holds the untemplated half of asset reading: ReadObject gets a file as a JSON object, and
 * ReadRecord then uses the two key checks to compare that object with the keys its record
 * declares. Problems are logged here and passed back as an empty optional or false.
 */
#include "core/AssetFileReader.h"

#include "engine/storage/AtomicFile.h"

#include <algorithm>

std::optional<engine::json::Json> AssetFileReader::ReadObject(const std::filesystem::path& file) {
    auto text = engine::AtomicFile::ReadText(file);
    if (!text) {
        engine::Log::Error("asset file " + file.string() + " cannot be read");
        return std::nullopt;
    }
    auto document = engine::json::detail::ParseDocument(*text);
    if (!document.value || !document.value->is_object()) {
        // A file holding [1] can parse without an error text and still be refused; the parentheses
        // are then left out.
        engine::Log::Error("asset file " + file.string() + " is not a JSON object" +
                           (document.error.empty() ? "" : " (" + document.error + ")"));
        return std::nullopt;
    }
    return std::move(*document.value);
}

bool AssetFileReader::ReportUnknownKeys(const engine::json::Json& object,
                                        const std::vector<std::string>& known, const std::string& origin) {
    // The loop goes on after a bad key, so one run logs all of them.
    bool clean = true;
    for (const auto& [key, value] : object.items()) {
        if (key.starts_with('#') || std::find(known.begin(), known.end(), key) != known.end()) continue;
        engine::Log::Error(origin + ": unknown key \"" + key + "\"");
        clean = false;
    }
    return clean;
}

bool AssetFileReader::ReportMissingKeys(const engine::json::Json& object,
                                        const std::vector<std::string>& known, const std::string& origin) {
    bool clean = true;
    for (const auto& key : known) {
        if (object.contains(key)) continue;
        engine::Log::Error(origin + ": missing key \"" + key + "\"");
        clean = false;
    }
    return clean;
}
