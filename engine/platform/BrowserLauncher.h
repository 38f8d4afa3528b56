#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace engine::platform {

// Opens a page in the desktop's browser (xdg-open, started directly: no shell sees the URL).
class BrowserLauncher {
public:
    // False (logged) when the launcher cannot be started.
    static bool Open(const std::string& url);
    // Collects launchers that have ended, without waiting for the others.
    static void ReapFinished();

private:
    static std::vector<pid_t>& Running();
};

} // namespace engine::platform
