/*
 * Creates folders that only their user can enter, and strips group and other rights from trees
 * that already exist. Create collects the missing part of a path and makes it from the outside in;
 * Tighten walks a tree and counts the entries it changed.
 */
#include "engine/storage/PrivateFolder.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include <sys/stat.h>

namespace engine {

namespace fs = std::filesystem;

bool PrivateFolder::Create(const fs::path& folder, std::error_code& error) {
    error.clear();
    if (folder.empty() || fs::is_directory(folder, error)) return !error;
    // Outermost missing folder first.
    std::vector<fs::path> missing;
    for (auto at = folder; !at.empty() && !fs::exists(at, error); at = at.parent_path()) {
        missing.push_back(at);
        // The root is its own parent, so without this stop the loop would never end.
        if (at == at.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // The mode goes into mkdir itself, so a new folder is at no moment open to others. EEXIST
        // is accepted because another process may have made the folder since the check; the last
        // line confirms that it is a folder.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            error = std::error_code(errno, std::generic_category());
            return false;
        }
    }
    error.clear();
    return fs::is_directory(folder, error);
}

namespace {

constexpr auto kOthersAndGroup = fs::perms::group_all | fs::perms::others_all;

bool TightenOne(const fs::path& entry, fs::file_status status) {
    // Entries that are already private are not counted. 0644 has 0044 set for group and others, so
    // it is changed to 0600.
    if ((status.permissions() & kOthersAndGroup) == fs::perms::none) return false;
    std::error_code error;
    fs::permissions(entry, kOthersAndGroup, fs::perm_options::remove | fs::perm_options::nofollow, error);
    if (error) Log::Error("PrivateFolder: cannot tighten " + entry.string() + ": " + error.message());
    return !error;
}

} // namespace

int PrivateFolder::Tighten(const fs::path& folder) {
    std::error_code error;
    const auto top = fs::symlink_status(folder, error);
    if (error || !fs::is_directory(top)) return 0;
    int changed = TightenOne(folder, top) ? 1 : 0;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Kept apart from the walk's error, so that one entry that cannot be examined is skipped
        // instead of ending the walk.
        std::error_code statusError;
        const auto status = it->symlink_status(statusError);
        if (statusError || fs::is_symlink(status)) continue;
        if (fs::is_directory(status) || fs::is_regular_file(status) || fs::is_socket(status))
            changed += TightenOne(it->path(), status) ? 1 : 0;
    }
    if (changed > 0)
        Log::Info("PrivateFolder: " + std::to_string(changed) + " files and folders in " + folder.string() +
                  " made readable by their user only");
    return changed;
}

} // namespace engine
