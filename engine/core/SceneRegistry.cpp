/*
 * Keeps named scene builders in one vector shared by the whole process, where an entry's position
 * is its build index. Names stay unique, and entries are only appended, changed in place or
 * cleared together, so an index holds until Clear.
 */
#include "engine/core/SceneRegistry.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

struct Entry {
    std::string name;
    SceneRegistry::Builder builder;
};

// Created on first call, so registrations made by static initializers elsewhere do not depend on
// initialization order.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

bool SceneRegistry::Register(std::string name, Builder builder) {
    auto& entries = Entries();
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    if (it != entries.end()) {
        // Two builders for one name would make the scene depend on which registered last.
        Log::Error("SceneRegistry: \"" + name + "\" is registered already; the second builder is refused");
        return false;
    }
    entries.push_back({std::move(name), std::move(builder)});
    return true;
}

void SceneRegistry::Replace(std::string name, Builder builder) {
    auto& entries = Entries();
    // A known name keeps its position and thus its build index.
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    if (it == entries.end())
        entries.push_back({std::move(name), std::move(builder)});
    else
        it->builder = std::move(builder);
}

bool SceneRegistry::IsRegistered(const std::string& name) {
    return Find(name) != nullptr;
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& e : Entries())
        names.push_back(e.name);
    return names;
}

// The third name registered has index 2; on a miss buildIndex is left untouched. The pointer leads
// into the vector, so a later registration or Clear can invalidate it.
const SceneRegistry::Builder* SceneRegistry::Find(const std::string& name, int* buildIndex) {
    const auto& entries = Entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name == name) {
            if (buildIndex) *buildIndex = static_cast<int>(i);
            return &entries[i].builder;
        }
    return nullptr;
}

void SceneRegistry::Clear() {
    Entries().clear();
}

} // namespace engine
