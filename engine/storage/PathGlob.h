#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Finds the files under a folder that match a relative pattern: "/" separates folders, "*" is any run
// of characters within a name, "?" any one byte, and a "**" segment any depth of folders.
class PathGlob {
public:
    // Matching regular files, relative to root and sorted; empty for an absolute pattern or one with "..".
    static std::vector<std::filesystem::path> Find(const std::filesystem::path& root,
                                                   std::string_view pattern);

    // Whether one name matches one segment of a pattern.
    static bool MatchName(std::string_view name, std::string_view pattern);
};

} // namespace engine
