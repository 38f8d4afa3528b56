#pragma once

#include <string>
#include <vector>

namespace engine::automation {

// One line of an automation script: the command word and its arguments. The last argument of
// commands that take free text (type, expect-text, deeplink) is the rest of the line.
struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
};

} // namespace engine::automation
