#pragma once

#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads the design-time JSON files. Keys starting with "#" are the designer's notes and are skipped;
// any other key a record does not know is an error, so a misspelt setting never goes unnoticed.
class AssetFileReader {
public:
    AssetFileReader() = delete;

    // The file's JSON object (a byte-order mark is skipped); nothing, with an error log, when the file
    // is missing, damaged or not an object.
    static std::optional<engine::json::Json> ReadObject(const std::filesystem::path& file);

    // Fills record from object. Unknown keys, and with allRequired a missing key, are logged as errors
    // naming origin; a value of the wrong type refuses the whole record.
    template <engine::json::Record T>
    static bool ReadRecord(const engine::json::Json& object, T& record, const std::string& origin,
                           bool allRequired = false) {
        if (!object.is_object()) {
            engine::Log::Error(origin + ": expected an object");
            return false;
        }
        KeyCollector collector;
        record.Fields(collector);
        bool clean = ReportUnknownKeys(object, collector.keys, origin);
        if (allRequired) clean = ReportMissingKeys(object, collector.keys, origin) && clean;
        std::string error;
        if (!engine::json::FromJson(object, record, error)) {
            engine::Log::Error(origin + ": " + error);
            return false;
        }
        return clean;
    }

private:
    struct KeyCollector {
        std::vector<std::string> keys;
        template <class F> void operator()(std::string_view key, F&) { keys.emplace_back(key); }
    };

    static bool ReportUnknownKeys(const engine::json::Json& object, const std::vector<std::string>& known,
                                  const std::string& origin);
    static bool ReportMissingKeys(const engine::json::Json& object, const std::vector<std::string>& known,
                                  const std::string& origin);
};
