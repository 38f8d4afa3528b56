#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace support {

struct ProcessResult {
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

// A `pellora` started in the background with its output discarded; killed if still running when the
// handle goes.
class BackgroundPellora {
public:
    explicit BackgroundPellora(int pid) : pid_(pid) {}
    BackgroundPellora(const BackgroundPellora&) = delete;
    BackgroundPellora& operator=(const BackgroundPellora&) = delete;
    ~BackgroundPellora();

    [[nodiscard]] bool started() const { return pid_ > 0; }
    // Ends it at once, as a crash or a kill -9 would: nothing of its own clean-up runs.
    void Kill();
    // Its exit code once it has ended; -1 when it did not exit by itself.
    int Wait();

private:
    int pid_;
};

// Runs the built `pellora` binary with a fresh data folder unless one is given in the arguments.
class PelloraProcess {
public:
    static ProcessResult Run(const std::vector<std::string>& args);
    static std::unique_ptr<BackgroundPellora> Start(const std::vector<std::string>& args);
    // Writes the script to a temporary file and runs it headless with the given data folder.
    static ProcessResult RunScript(const std::string& script, const std::filesystem::path& dataDir,
                                   std::vector<std::string> extraArgs = {});
};

} // namespace support
