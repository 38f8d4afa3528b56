#pragma once

#include <string>
#include <vector>

// Boots the engine services from the command line, registers every scene, starts at "Root" (or the
// asked scene) and runs the loop, a script, or a number of frames.
class AppLauncher {
public:
    // Exit status: 0 done, 1 a script step failed, 2 bad arguments.
    static int Run(const std::vector<std::string>& args);
};
