/*
 * Starts xdg-open as a child process and collects it once it has ended. Started pids wait in one
 * shared list, which Open clears of ended ones first so they do not pile up as zombies.
 */
#include "engine/platform/BrowserLauncher.h"

#include "engine/core/Log.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine::platform {

std::vector<pid_t>& BrowserLauncher::Running() {
    static std::vector<pid_t> running;
    return running;
}

bool BrowserLauncher::Open(const std::string& url) {
    ReapFinished();
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error code itself instead of setting errno.
    if (error != 0) {
        Log::Error("NativeBridge: cannot start xdg-open for " + url + ": " + std::strerror(error));
        return false;
    }
    Running().push_back(pid);
    return true;
}

void BrowserLauncher::ReapFinished() {
    std::erase_if(Running(), [](pid_t pid) {
        int status = 0;
        // waitpid gives 0 while the child still runs; its pid, or -1 when there is nothing to wait
        // for, takes the entry off the list.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

} // namespace engine::platform
