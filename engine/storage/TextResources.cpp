/*
 * Finds a text asset in the resources folder by trying the name as given and then with two
 * extensions, and returns the first text that can be read.
 */
#include "engine/storage/TextResources.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"

#include <filesystem>

namespace engine {

std::optional<std::string> TextResources::Load(std::string_view name) {
    auto folder = Paths::AssetsFolder() / "resources";
    for (const char* extension : {"", ".json", ".txt"}) {
        auto path = folder / (std::string(name) + extension);
        // The first readable candidate wins, so a .json resource hides a .txt one of the same
        // name.
        if (auto text = AtomicFile::ReadText(path)) return text;
    }
    Log::Error("TextResources: no resource \"" + std::string(name) + "\" in " + folder.string());
    return std::nullopt;
}

} // namespace engine
