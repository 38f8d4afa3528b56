#pragma once

#include <filesystem>

namespace engine {

// The app's data is its user's alone: folders 0700, files 0600.
class PrivateFolder {
public:
    static constexpr auto kFolderMode = std::filesystem::perms::owner_all;
    static constexpr auto kFileMode =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

    // Makes folder and every missing parent, each new one 0700; false when it cannot be made.
    static bool Create(const std::filesystem::path& folder, std::error_code& error);
    // Takes every right of group and others off folder, the folders and the files below it (links are
    // left alone); one log line when something changed. Returns how many entries changed.
    static int Tighten(const std::filesystem::path& folder);
};

} // namespace engine
