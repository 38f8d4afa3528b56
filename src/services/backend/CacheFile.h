#pragma once

#include <string>

namespace Common {

// Where a read request keeps its last good reply: a main data folder and a file name (without
// ".json"), inside the current player's folder or, for files of no player, directly in the main folder.
struct CacheFile {
    std::string mainPath;
    std::string fileName;
    bool perPlayer = true;
    // Never written to the log (the player list is named by the deciphered account).
    bool secretName = false;
};

} // namespace Common
