/*
 * Runs the program under test in two ways. Run goes through a shell, blocks until the program ends
 * and returns its output and exit code; RunScript writes a script file and hands over to Run.
 * Start spawns the program directly and returns a handle that kills and reaps the process unless
 * Wait has already collected it.
 */
#include "support/PelloraProcess.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

#ifndef PELLORA_BINARY
#define PELLORA_BINARY "pellora"
#endif

namespace support {
namespace {

// Single quotes keep the shell from expanding anything; a quote inside closes the string, adds an
// escaped quote and reopens it, so it's becomes 'it'\''s'.
std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

} // namespace

ProcessResult PelloraProcess::Run(const std::vector<std::string>& args) {
    std::string command = Quote(PELLORA_BINARY);
    for (const auto& arg : args)
        command += " " + Quote(arg);
    command += " 2>&1";
    ProcessResult result;
    FILE* pipe = popen(command.c_str(), "r");
    // Without a pipe the result keeps its exit code of -1 and empty output.
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (auto n = fread(buffer.data(), 1, buffer.size(), pipe))
        result.output.append(buffer.data(), n);
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::unique_ptr<BackgroundPellora> PelloraProcess::Start(const std::vector<std::string>& args) {
    std::vector<std::string> all{PELLORA_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of all, which must not change until the spawn call
    // returns.
    for (auto& arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // Must follow the open above: descriptor 2 copies whatever 1 is at that moment, here
    // /dev/null.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, all.front().c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A failed spawn gives a handle with pid -1, for which started() is false and Kill does
    // nothing.
    return std::make_unique<BackgroundPellora>(error == 0 ? pid : -1);
}

BackgroundPellora::~BackgroundPellora() {
    if (pid_ <= 0) return;
    Kill();
    Wait();
}

void BackgroundPellora::Kill() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
}

int BackgroundPellora::Wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    const pid_t ended = ::waitpid(pid_, &status, 0);
    // Once reaped, the number may be reused by another process, so it is dropped; a later Kill
    // does nothing and a second Wait returns -1.
    pid_ = -1;
    return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ProcessResult PelloraProcess::RunScript(const std::string& script, const std::filesystem::path& dataDir,
                                        std::vector<std::string> extraArgs) {
    std::filesystem::create_directories(dataDir);
    auto file = dataDir / "script.txt";
    // The temporary stream closes at the end of this statement, so the script is written out
    // before the program starts.
    std::ofstream(file) << script;
    std::vector<std::string> args{"--headless", "--data-dir", dataDir.string(), "--script", file.string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    return Run(args);
}

} // namespace support
