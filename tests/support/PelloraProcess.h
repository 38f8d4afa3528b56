#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace support {

struct ProcessResult {
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

// Runs the built `pellora` binary with a fresh data folder unless one is given in the arguments.
class PelloraProcess {
public:
    static ProcessResult Run(const std::vector<std::string>& args);
    // Writes the script to a temporary file and runs it headless with the given data folder.
    static ProcessResult RunScript(const std::string& script, const std::filesystem::path& dataDir,
                                   std::vector<std::string> extraArgs = {});
};

} // namespace support
