#pragma once

#include "engine/data/JsonRecord.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Deployment settings: the shipped defaults (assets/settings.json) and an optional override file
// that may only change keys the defaults know, with a value of the same kind.
// Keys are dotted names ("backend.baseUrl"); an override may also nest them ({"backend": {"baseUrl": …}}).
class Settings {
public:
    // Loads the defaults, then the override when given. On failure the message is logged and kept in
    // LastError(); a refused override changes nothing.
    static bool Load(const std::filesystem::path& defaultsPath,
                     const std::filesystem::path& overridePath = {});
    static const std::string& LastError();

    // The shipped defaults are loaded from Paths::AssetsFolder() on first use when Load was not called.
    static std::string GetString(std::string_view key);
    static bool GetBool(std::string_view key);
    static int GetInt(std::string_view key);
    static std::vector<std::string> GetStringList(std::string_view key);
    static bool Has(std::string_view key);

    // For tests and command-line options: sets a value without checks.
    static void Set(std::string_view key, json::Json value);
    // Forgets everything; the next access loads the shipped defaults again.
    static void Reset();
};

} // namespace engine
