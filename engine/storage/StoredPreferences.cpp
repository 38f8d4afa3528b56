/*
 * Keeps typed values in memory and mirrors them to a JSON file. The first read or change opens the
 * store, loading the file into one process-wide map; getters then read only that map. Setters and
 * deletes change the map, write the whole file or, during a hold, mark it unsaved, and then raise
 * the changed event. Whatever is marked goes out on the last release, Save, Open or Close, or
 * through a caller's own batch by way of Unsaved and MarkSaved.
 */
#include "engine/storage/StoredPreferences.h"

#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/Paths.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace {

using json::Json;

enum class ValueType { Int, Float, String };

struct Entry {
    ValueType type = ValueType::String;
    Json value;
};

using Entries = std::map<std::string, Entry, std::less<>>;

struct Store {
    std::optional<std::filesystem::path> path;
    Entries entries;
    bool unsaved = false;
};

// Kept apart from Store so that Close, which replaces the whole Store, does not upset the nesting
// of holds.
int& Holds() {
    static int holds = 0;
    return holds;
}

Store& Current() {
    static Store store;
    return store;
}

const char* TypeName(ValueType type) {
    switch (type) {
    case ValueType::Int:
        return "int";
    case ValueType::Float:
        return "float";
    case ValueType::String:
        return "string";
    }
    return "string";
}

std::optional<ValueType> TypeFromName(const std::string& name) {
    if (name == "int") return ValueType::Int;
    if (name == "float") return ValueType::Float;
    if (name == "string") return ValueType::String;
    return std::nullopt;
}

// Any JSON integer passes as an int, as its range is not checked here. A float may be written as a
// whole number, but must fit the float range: 1e300 is refused, since GetFloat converts without a
// further check.
bool ValueFitsType(ValueType type, const Json& value) {
    switch (type) {
    case ValueType::Int:
        return value.is_number_integer();
    case ValueType::Float:
        return value.is_number() && std::isfinite(value.get<double>()) &&
               std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
    case ValueType::String:
        return value.is_string();
    }
    return false;
}

std::optional<Entry> EntryFrom(const Json& item) {
    std::optional<ValueType> type;
    // The order of tests matters: a const JSON value must not be indexed with a missing key, so
    // contains comes before each lookup. A type found here also proves that item is an object,
    // which the next test relies on.
    if (item.is_object() && item.contains("type") && item["type"].is_string())
        type = TypeFromName(item["type"].get<std::string>());
    if (!type || !item.contains("value") || !ValueFitsType(*type, item["value"])) return std::nullopt;
    return Entry{*type, item["value"]};
}

struct LoadedEntries {
    Entries entries;
    std::vector<std::string> dropped;
};

// A damaged entry costs that entry only; the document itself must be a JSON object.
std::optional<LoadedEntries> EntriesFromText(std::string_view text, std::string& error) {
    auto document = json::detail::ParseDocument(text);
    if (!document.value) {
        error = document.error;
        return std::nullopt;
    }
    if (!document.value->is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    LoadedEntries loaded;
    for (const auto& [key, item] : document.value->items()) {
        if (auto entry = EntryFrom(item))
            loaded.entries[key] = std::move(*entry);
        else
            loaded.dropped.push_back(key);
    }
    return loaded;
}

Entries LoadEntries(const std::filesystem::path& path) {
    auto text = AtomicFile::ReadText(path);
    // A missing or unreadable file is an empty store, the usual state on a first run.
    if (!text) return {};
    std::string error;
    auto loaded = EntriesFromText(*text, error);
    if (!loaded) {
        Log::Error("StoredPreferences: damaged file " + path.string() + " (" + error +
                   "), moved aside as .bad");
        // Moving the file away keeps its contents from being overwritten by the next change.
        DamagedFile::MoveAside(path, "StoredPreferences");
        return {};
    }
    if (!loaded->dropped.empty()) {
        for (const auto& key : loaded->dropped)
            Log::Error("StoredPreferences: key \"" + key + "\" in " + path.string() +
                       " has no valid type and value; that key is dropped");
        // The next write will hold only the valid entries, so the copy is where the dropped ones
        // survive.
        DamagedFile::CopyAside(path, "StoredPreferences");
    }
    return std::move(loaded->entries);
}

Store& OpenStore() {
    auto& store = Current();
    // An absent path means "not open". Open fills the same static Store, so the reference taken
    // above stays valid.
    if (!store.path) StoredPreferences::Open(StoredPreferences::DefaultPath());
    return store;
}

std::string FileText(const Store& store) {
    Json document = Json::object();
    for (const auto& [key, entry] : store.entries)
        document[key] = Json{{"type", TypeName(entry.type)}, {"value", entry.value}};
    // Writes compact text on one line. Strings that are not valid UTF-8 get replacement
    // characters, where the default handler would throw.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void WriteFile() {
    auto& store = Current();
    // Cleared whatever the outcome. After a failed write the values stay in the map and go out
    // with the next change, since each write holds the whole store.
    store.unsaved = false;
    if (!AtomicFile::Write(*store.path, FileText(store)))
        Log::Error("StoredPreferences: changes kept in memory only, " + store.path->string() +
                   " not written");
}

void WriteUnsaved() {
    // Does not look at the hold count, so Save, Open and Close write even during a hold.
    if (Current().unsaved && Current().path) WriteFile();
}

void WriteThrough() {
    if (Holds() > 0)
        Current().unsaved = true;
    else
        WriteFile();
}

void Put(std::string_view key, ValueType type, Json value) {
    auto& store = OpenStore();
    // The new type replaces the old one: SetInt on a key that held a string makes it an int, and
    // GetString then gives its default.
    store.entries[std::string(key)] = Entry{type, std::move(value)};
    WriteThrough();
    // Raised last, so a handler that reads the key gets the new value. It is raised even when the
    // value is the same as before.
    StoredPreferences::changed.Raise(std::string(key));
}

// The result points into the map and is valid only until that entry is changed or removed, or the
// store is reopened or closed; the getters copy from it at once.
const Json* Lookup(std::string_view key, ValueType type) {
    auto& store = OpenStore();
    auto found = store.entries.find(key);
    if (found == store.entries.end() || found->second.type != type) return nullptr;
    return &found->second.value;
}

} // namespace

void StoredPreferences::Open(const std::filesystem::path& path) {
    // Must come before the path changes: waiting changes belong to the old file, and loading
    // replaces the entries.
    WriteUnsaved();
    auto& store = Current();
    store.path = path;
    store.entries = LoadEntries(path);
}

std::filesystem::path StoredPreferences::DefaultPath() {
    return Paths::DataFolder() / "prefs.json";
}

std::filesystem::path StoredPreferences::CurrentPath() {
    return *OpenStore().path;
}

void StoredPreferences::Close() {
    WriteUnsaved();
    Current() = {};
}

void StoredPreferences::Save() {
    WriteUnsaved();
}

std::optional<StoredPreferences::UnsavedFile> StoredPreferences::Unsaved() {
    const auto& store = Current();
    // Does not open a store and leaves the mark set, so a batch that fails loses nothing.
    if (!store.unsaved || !store.path) return std::nullopt;
    return UnsavedFile{*store.path, FileText(store)};
}

void StoredPreferences::MarkSaved() {
    // Clears the mark without comparing contents, so no change may come between taking the text
    // from Unsaved and this call; it would wait unmarked for a later write.
    Current().unsaved = false;
}

void StoredPreferences::HoldWrites() {
    ++Holds();
}

void StoredPreferences::ReleaseWrites() {
    // With two holds the first release goes from 2 to 1 and writes nothing; the second reaches 0
    // and writes. A release without a hold is ignored, so the count never turns negative.
    if (Holds() > 0 && --Holds() == 0) WriteUnsaved();
}

bool StoredPreferences::HasUnsavedChanges() {
    return Current().unsaved;
}

void StoredPreferences::SetInt(std::string_view key, int value) {
    Put(key, ValueType::Int, Json(value));
}

void StoredPreferences::SetFloat(std::string_view key, float value) {
    Put(key, ValueType::Float, json::ToJson(value));
}

void StoredPreferences::SetString(std::string_view key, std::string_view value) {
    Put(key, ValueType::String, Json(std::string(value)));
}

int StoredPreferences::GetInt(std::string_view key, int defaultValue) {
    const Json* value = Lookup(key, ValueType::Int);
    int number = defaultValue;
    std::string error;
    // A stored number that cannot be read as an int gives the default, whatever the failed read
    // left in number.
    if (value == nullptr || !json::detail::Read(*value, number, std::string(key), error)) return defaultValue;
    return number;
}

float StoredPreferences::GetFloat(std::string_view key, float defaultValue) {
    const Json* value = Lookup(key, ValueType::Float);
    return value == nullptr ? defaultValue : value->get<float>();
}

std::string StoredPreferences::GetString(std::string_view key, std::string_view defaultValue) {
    const Json* value = Lookup(key, ValueType::String);
    return value == nullptr ? std::string(defaultValue) : value->get<std::string>();
}

bool StoredPreferences::HasKey(std::string_view key) {
    return OpenStore().entries.contains(key);
}

void StoredPreferences::DeleteKey(std::string_view key) {
    auto& store = OpenStore();
    auto found = store.entries.find(key);
    // Deleting an absent key neither writes nor raises the event, whereas DeleteAll does both even
    // on an empty store.
    if (found == store.entries.end()) return;
    store.entries.erase(found);
    WriteThrough();
    changed.Raise(std::string(key));
}

void StoredPreferences::DeleteAll() {
    auto& store = OpenStore();
    store.entries.clear();
    WriteThrough();
    changed.Raise(std::string());
}

} // namespace engine
