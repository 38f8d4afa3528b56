/*
 * Resolves the data, external and assets folders on each call, from a shared set of explicit
 * folders first and then from fallbacks. The external folder may come from Settings, which on
 * first use loads its defaults from the assets folder. The assets lookup must therefore not ask
 * Settings, or the two would call each other.
 */
#include "engine/storage/Paths.h"

#include "engine/storage/Settings.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

struct Folders {
    std::filesystem::path data;
    std::filesystem::path external;
    std::filesystem::path assets;
};

Folders& SetFolders() {
    static Folders folders;
    return folders;
}

std::filesystem::path EnvironmentFolder(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, so the caller goes on to its next
    // fallback.
    if (value == nullptr || *value == '\0') return {};
    return value;
}

// An installed binary, PREFIX/bin/pellora, reads PREFIX/share/pellora/assets; none there in a build tree.
std::filesystem::path InstalledAssetsFolder() {
    std::error_code error;
    const auto binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    // Two parents up leave the prefix: /usr/bin/pellora gives /usr, then
    // /usr/share/pellora/assets.
    auto folder = binary.parent_path().parent_path() / "share" / "pellora" / "assets";
    return std::filesystem::is_directory(folder, error) ? folder : std::filesystem::path{};
}

} // namespace

std::filesystem::path Paths::DataFolder() {
    if (!SetFolders().data.empty()) return SetFolders().data;
    if (auto xdg = EnvironmentFolder("XDG_DATA_HOME"); !xdg.empty()) return xdg / "pellora";
    if (auto home = EnvironmentFolder("HOME"); !home.empty()) return home / ".local" / "share" / "pellora";
    // With neither variable set, the result depends on the working directory at the time of the
    // call.
    return std::filesystem::current_path() / "pellora-data";
}

void Paths::SetDataFolder(const std::filesystem::path& folder) {
    SetFolders().data = folder;
}

std::filesystem::path Paths::ExternalStorageFolder() {
    if (!SetFolders().external.empty()) return SetFolders().external;
    if (auto configured = Settings::GetString("storage.externalFolder"); !configured.empty())
        return configured;
    return DataFolder() / "external";
}

void Paths::SetExternalStorageFolder(const std::filesystem::path& folder) {
    SetFolders().external = folder;
}

std::filesystem::path Paths::AssetsFolder() {
    if (!SetFolders().assets.empty()) return SetFolders().assets;
    if (auto fromEnvironment = EnvironmentFolder("PELLORA_ASSETS"); !fromEnvironment.empty())
        return fromEnvironment;
    // Looked up once per process, and an empty result is kept too; Reset does not clear it.
    static const auto installed = InstalledAssetsFolder();
    if (!installed.empty()) return installed;
    return std::filesystem::path(PELLORA_SOURCE_DIR) / "assets";
}

void Paths::SetAssetsFolder(const std::filesystem::path& folder) {
    SetFolders().assets = folder;
}

void Paths::Reset() {
    SetFolders() = Folders{};
}

} // namespace engine
