#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::automation {

// The command line of the app.
struct LaunchOptions {
    bool headless = false;
    std::string script;
    std::string dataDir;
    std::string settings;
    std::string lang;
    std::optional<std::uint32_t> seed;
    bool offline = false;
    // Every script screenshot also checks the frame against the readability floors; a finding fails it.
    bool checkReadable = false;
    std::vector<std::string> deeplinks;
    std::string scene;
    std::optional<int> frames;
    bool help = false;
    bool version = false;
};

struct LaunchParseResult {
    LaunchOptions options;
    std::string error; // empty when the command line is good
};

class LaunchOptionsParser {
public:
    static LaunchParseResult Parse(const std::vector<std::string>& args);
    static std::string Usage(const std::string& program);
};

} // namespace engine::automation
