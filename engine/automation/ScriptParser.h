#pragma once

#include "engine/automation/ScriptCommand.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::automation {

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::string error; // empty when the script parsed
};

// Reads an automation script: one command a line, "#" starts a comment, blank lines are skipped.
// Arguments are checked here (numbers, modes), so a bad script fails before anything runs.
class ScriptParser {
public:
    static ScriptParseResult Parse(std::string_view text);

    // Commands the driver knows, with their least and most argument counts.
    struct Signature {
        std::string_view name;
        int minArgs;
        int maxArgs;
        bool restIsText;
    };
    static const Signature* Find(std::string_view name);
};

} // namespace engine::automation
