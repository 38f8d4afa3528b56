#include "support/PelloraProcess.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sys/wait.h>

#ifndef PELLORA_BINARY
#define PELLORA_BINARY "pellora"
#endif

namespace support {
namespace {

std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) {
        if (c == '\'') quoted += "'\\''";
        else quoted += c;
    }
    return quoted + "'";
}

} // namespace

ProcessResult PelloraProcess::Run(const std::vector<std::string>& args) {
    std::string command = Quote(PELLORA_BINARY);
    for (const auto& arg : args) command += " " + Quote(arg);
    command += " 2>&1";
    ProcessResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (auto n = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

ProcessResult PelloraProcess::RunScript(const std::string& script, const std::filesystem::path& dataDir,
                                        std::vector<std::string> extraArgs) {
    std::filesystem::create_directories(dataDir);
    auto file = dataDir / "script.txt";
    std::ofstream(file) << script;
    std::vector<std::string> args{"--headless", "--data-dir", dataDir.string(), "--script", file.string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    return Run(args);
}

} // namespace support
