/*
 * Turns script text into commands, checking each line against a table of argument counts and then
 * against rules for single commands. Parse cuts the text into lines, takes words off the front of
 * each, and hands complete commands to ArgumentError. The first fault ends the parse with its line
 * number. The driver relies on these checks, since its handlers index arguments without testing
 * how many there are.
 */
#include "engine/automation/ScriptParser.h"

#include "engine/data/Parse.h"

#include <array>
#include <cmath>
#include <sstream>

namespace engine::automation {
namespace {

// Each name must match a comparison in ScriptDriver::Execute, so a new command needs an entry here
// and a branch there. The array size must grow with it. The counts are minimum, then maximum; the
// flag lets the last argument take the rest of the line. Order does not matter.
constexpr std::array<ScriptParser::Signature, 26> kSignatures{{
    {"frames", 1, 1, false},
    {"wait", 1, 1, false},
    {"load", 1, 2, false},
    {"unload", 1, 1, false},
    {"wait-scene", 1, 2, false},
    {"wait-object", 1, 2, false},
    {"wait-file", 1, 2, false},
    {"tap", 1, 1, false},
    {"tap-at", 2, 2, false},
    {"touch", 2, 2, false},
    {"back", 0, 0, false},
    {"monkey", 2, 2, false},
    {"drag", 4, 4, false},
    {"type", 2, 2, true},
    {"expect-text", 2, 2, true},
    {"expect-active", 1, 1, false},
    {"expect-inactive", 1, 1, false},
    {"expect-scene", 1, 1, false},
    {"expect-file", 1, 2, false},
    {"expect-file-text", 2, 2, true},
    {"expect-fill", 2, 2, false},
    {"deeplink", 1, 1, true},
    {"dump", 0, 1, false},
    {"screenshot", 1, 1, false},
    {"relaunch", 0, 0, false},
    {"quit", 0, 0, false},
}};

// Dropping the carriage return lets scripts with Windows line endings parse like others. The
// result is a view into the caller's text and owns nothing.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Splits off the next space-separated word.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    auto end = rest.find_first_of(" \t");
    auto word = rest.substr(0, end);
    // The rest keeps its leading blank, which the next call trims: "tap-at 10 20" gives "tap-at"
    // and leaves " 10 20".
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    return word;
}

// Expects a trimmed line. Only a "#" at its start makes a comment; later in the line it belongs to
// an argument.
bool IsComment(std::string_view line) {
    return line.empty() || line.front() == '#';
}

// A day of frames at 60 a second; anything longer is a typing error, and it keeps frame counts in an int.
constexpr double kMostFrames = 24.0 * 60 * 60 * 60;

std::string NonNegativeNumberError(const std::string& text, double most) {
    auto number = Parse::Double(text);
    // NaN would pass both comparisons, so finiteness is tested on its own.
    if (!number || !std::isfinite(*number) || *number < 0 || *number > most)
        return "expected a number from 0 to " + std::to_string(static_cast<long long>(most)) + ", got '" +
               text + "'";
    return {};
}

// Call only after the argument count was checked, as args[0] is read without a test.
std::string ArgumentError(const ScriptCommand& command) {
    const auto& name = command.name;
    const auto& args = command.args;
    if (name == "frames") {
        // The whole-number test refuses "frames 1.5", which the range check alone would accept;
        // the range then ends at 5,184,000.
        if (!Parse::Int(args[0])) return "expected a whole number of frames, got '" + args[0] + "'";
        return NonNegativeNumberError(args[0], kMostFrames);
    }
    // The limit is in seconds here, 86,400 for a day.
    if (name == "wait") return NonNegativeNumberError(args[0], kMostFrames / 60);
    if ((name == "wait-scene" || name == "wait-object" || name == "wait-file") && args.size() > 1)
        return NonNegativeNumberError(args[1], kMostFrames / 60);
    if (name == "monkey") {
        for (const auto& number : args)
            if (auto value = Parse::LongLong(number); !value || *value < 0 || *value > 1'000'000'000)
                return "expected a seed and a count of events, got '" + number + "'";
        return {};
    }
    // Negative coordinates are accepted; they only have to be finite numbers.
    if (name == "tap-at" || name == "touch") {
        for (const auto& coordinate : args) {
            auto number = Parse::Double(coordinate);
            if (!number || !std::isfinite(*number)) return "expected a number, got '" + coordinate + "'";
        }
    }
    if (name == "load" && args.size() > 1 && args[1] != "single" && args[1] != "additive")
        return "mode must be single or additive, got '" + args[1] + "'";
    return {};
}

} // namespace

// The pointer leads into a static table and stays valid; null means the command is unknown.
const ScriptParser::Signature* ScriptParser::Find(std::string_view name) {
    for (const auto& s : kSignatures)
        if (s.name == name) return &s;
    return nullptr;
}

// On an error the result still holds the commands parsed before the bad line, so callers must look
// at error before using them.
ScriptParseResult ScriptParser::Parse(std::string_view text) {
    ScriptParseResult result;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        auto raw = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // One past the size ends the loop after a last line without a newline. For "back\nquit", 9
        // characters long, start goes 0, 5, 10.
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        // Counted before comments and blank lines are skipped, so messages match the line numbers
        // of the script.
        ++lineNumber;
        auto line = Trim(raw);
        if (IsComment(line)) continue;

        ScriptCommand command;
        command.line = lineNumber;
        command.name = std::string(NextWord(line));
        const auto* signature = Find(command.name);
        if (!signature) {
            result.error = "line " + std::to_string(lineNumber) + ": unknown command '" + command.name + "'";
            return result;
        }
        while (!Trim(line).empty()) {
            // For "type Form/Name Ann  Lee" one argument is already held and the maximum is 2, so
            // "Ann  Lee" is taken whole with its inner spaces.
            bool lastTextArg =
                signature->restIsText && static_cast<int>(command.args.size()) == signature->maxArgs - 1;
            if (lastTextArg) {
                command.args.emplace_back(Trim(line));
                break;
            }
            command.args.emplace_back(NextWord(line));
        }
        auto count = static_cast<int>(command.args.size());
        // Surplus words were collected too, so "tap a b" is refused here instead of silently
        // losing its last word.
        if (count < signature->minArgs || count > signature->maxArgs) {
            result.error =
                "line " + std::to_string(lineNumber) + ": '" + command.name + "' takes " +
                std::to_string(signature->minArgs) +
                (signature->minArgs == signature->maxArgs ? std::string{}
                                                          : " to " + std::to_string(signature->maxArgs)) +
                " argument(s)";
            return result;
        }
        if (auto error = ArgumentError(command); !error.empty()) {
            result.error = "line " + std::to_string(lineNumber) + ": '" + command.name + "': " + error;
            return result;
        }
        result.commands.push_back(std::move(command));
    }
    return result;
}

} // namespace engine::automation
