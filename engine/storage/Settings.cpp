/*
 * Keeps one process-wide map from dotted keys to JSON values, filled from a defaults file and an
 * optional override file. Load flattens both files and checks the overrides against the defaults
 * before merging them. The typed getters go through Find, which loads the defaults on first use,
 * and they log and return an empty value when the key is unknown or of another kind.
 */
#include "engine/storage/Settings.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"

#include <map>
#include <optional>
#include <utility>

namespace engine {

namespace {

using json::Json;
using Values = std::map<std::string, Json, std::less<>>;

struct State {
    Values values;
    bool loaded = false;
    std::string lastError;
};

State& Current() {
    static State state;
    return state;
}

// Keys whose text must be one of a few words.
const std::map<std::string, std::vector<std::string>, std::less<>>& Choices() {
    static const std::map<std::string, std::vector<std::string>, std::less<>> choices{
        {"network.reachability", {"auto", "none", "carrier", "lan"}},
    };
    return choices;
}

// Nested objects become dotted keys: {"network": {"reachability": "auto"}} is stored as
// network.reachability. Lists are kept whole as one value, and an empty object leaves no key at
// all.
void Flatten(const Json& object, const std::string& prefix, Values& out) {
    for (const auto& [key, value] : object.items()) {
        auto name = prefix.empty() ? key : prefix + "." + key;
        if (value.is_object())
            Flatten(value, name, out);
        else
            out[name] = value;
    }
}

// Sets error only when it returns nothing. The top level must be an object, since flattening needs
// named members.
std::optional<Values> ReadSettingsFile(const std::filesystem::path& path, std::string& error) {
    auto text = AtomicFile::ReadText(path);
    if (!text) {
        error = "settings file " + path.string() + " cannot be read";
        return std::nullopt;
    }
    auto document = json::detail::ParseDocument(*text);
    if (!document.value || !document.value->is_object()) {
        error = "settings file " + path.string() + " is not a JSON object" +
                (document.error.empty() ? "" : " (" + document.error + ")");
        return std::nullopt;
    }
    Values values;
    Flatten(*document.value, "", values);
    return values;
}

// An empty list passes, as no item breaks the rule.
bool IsStringList(const Json& value) {
    if (!value.is_array()) return false;
    for (const auto& item : value)
        if (!item.is_string()) return false;
    return true;
}

std::string KindName(const Json& value) {
    if (value.is_string()) return "text";
    if (value.is_boolean()) return "true or false";
    if (value.is_number_integer()) return "a whole number";
    if (value.is_number()) return "a number";
    if (value.is_array()) return "a list of texts";
    return value.type_name();
}

// The default decides what is accepted. A whole-number default such as 2 refuses 2.5, while a
// default of 1.5 accepts 2. The integer test has to come before the general number test, which is
// true for integers as well.
bool SameKind(const Json& shipped, const Json& given) {
    if (shipped.is_string()) return given.is_string();
    if (shipped.is_boolean()) return given.is_boolean();
    if (shipped.is_number_integer()) return given.is_number_integer();
    if (shipped.is_number()) return given.is_number();
    if (shipped.is_array()) return IsStringList(given);
    return shipped.type() == given.type();
}

// Returns the first problem found, or an empty text when every override is acceptable. It changes
// nothing, so the caller can refuse the whole file before any value is merged.
std::string CheckOverride(const Values& shipped, const Values& overrides, const std::filesystem::path& path) {
    for (const auto& [key, value] : overrides) {
        auto known = shipped.find(key);
        if (known == shipped.end()) return "settings file " + path.string() + ": unknown key \"" + key + "\"";
        if (!SameKind(known->second, value))
            return "settings file " + path.string() + ": key \"" + key + "\" must be " +
                   KindName(known->second) + ", like its default " + known->second.dump();
        // Only keys listed in Choices have a fixed set of words; for the others the kind check
        // above is enough.
        auto choice = Choices().find(key);
        if (choice == Choices().end()) continue;
        bool allowed = false;
        for (const auto& word : choice->second)
            allowed = allowed || value == word;
        if (!allowed)
            return "settings file " + path.string() + ": key \"" + key + "\" cannot be " + value.dump();
    }
    return {};
}

// The result is false in every case, so that Load can log, record and return a failure in one
// statement.
bool Fail(std::string message) {
    Log::Error(message);
    Current().lastError = std::move(message);
    return false;
}

void EnsureLoaded() {
    if (!Current().loaded) Settings::Load(Paths::AssetsFolder() / "settings.json");
}

// The pointer leads into the shared map and holds only until the values are replaced by Load or
// Reset, so the getters copy the value out before they return.
const Json* Find(std::string_view key) {
    EnsureLoaded();
    auto found = Current().values.find(key);
    if (found == Current().values.end()) {
        Log::Error("Settings: unknown key \"" + std::string(key) + "\"");
        return nullptr;
    }
    return &found->second;
}

void WrongKind(std::string_view key, std::string_view wanted) {
    Log::Error("Settings: key \"" + std::string(key) + "\" is not " + std::string(wanted));
}

} // namespace

bool Settings::Load(const std::filesystem::path& defaultsPath, const std::filesystem::path& overridePath) {
    auto& state = Current();
    // Set before anything is read, so a failed load also counts as loaded. Otherwise each later
    // lookup would try the file again and log the same failure.
    state.loaded = true;
    state.lastError.clear();
    std::string error;
    auto shipped = ReadSettingsFile(defaultsPath, error);
    if (!shipped) {
        // Without defaults no key is known, so values from an earlier load are dropped as well.
        state.values.clear();
        return Fail(error);
    }
    state.values = std::move(*shipped);
    if (overridePath.empty()) return true;
    auto overrides = ReadSettingsFile(overridePath, error);
    // The new defaults are already in place here, so a refused override file makes Load return
    // false but leaves the defaults usable.
    if (!overrides) return Fail(error);
    if (auto refusal = CheckOverride(state.values, *overrides, overridePath); !refusal.empty())
        return Fail(refusal);
    // Reached only when every override passed, so the file is applied whole or not at all.
    for (auto& [key, value] : *overrides)
        state.values[key] = std::move(value);
    return true;
}

const std::string& Settings::LastError() {
    // The reference is to the shared text, so its content changes with the next Load or Reset.
    return Current().lastError;
}

std::string Settings::GetString(std::string_view key) {
    const Json* value = Find(key);
    if (value == nullptr) return {};
    if (!value->is_string()) {
        WrongKind(key, "text");
        return {};
    }
    return value->get<std::string>();
}

bool Settings::GetBool(std::string_view key) {
    const Json* value = Find(key);
    if (value == nullptr) return false;
    if (!value->is_boolean()) {
        WrongKind(key, "true or false");
        return false;
    }
    return value->get<bool>();
}

int Settings::GetInt(std::string_view key) {
    const Json* value = Find(key);
    if (value == nullptr) return 0;
    int number = 0;
    std::string error;
    // The kind is tested first, then Read must succeed in turning the number into an int. A result
    // of 0 can therefore be a real value or a failure; only the log tells them apart.
    if (!value->is_number() || !json::detail::Read(*value, number, std::string(key), error)) {
        WrongKind(key, "a whole number");
        return 0;
    }
    return number;
}

std::vector<std::string> Settings::GetStringList(std::string_view key) {
    const Json* value = Find(key);
    if (value == nullptr) return {};
    if (!IsStringList(*value)) {
        WrongKind(key, "a list of texts");
        return {};
    }
    return value->get<std::vector<std::string>>();
}

// Looks in the map directly instead of through Find, so asking for an unknown key logs nothing.
bool Settings::Has(std::string_view key) {
    EnsureLoaded();
    return Current().values.contains(key);
}

void Settings::Set(std::string_view key, json::Json value) {
    // Loading has to come first: a load triggered later would replace the map and lose the value
    // set here. Neither the key nor the kind is checked, so this can also add new keys.
    EnsureLoaded();
    Current().values[std::string(key)] = std::move(value);
}

void Settings::Reset() {
    // Clears the loaded flag too, so the next lookup reads the defaults again; overrides and
    // values given to Set are gone.
    Current() = State{};
}

} // namespace engine
