#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The developer log: every line goes to stderr, to the log file when one is open, and to the sinks.
// File lines start with their local time; the file is rotated at kRotateBytes, kKeptFiles files kept.
class Log {
public:
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;
    static constexpr int kKeptFiles = 3;

    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static void OpenFile(const std::filesystem::path& path);
    static void CloseFile();
    static void SetEchoToStderr(bool echo);

    static std::uint64_t AddSink(Sink sink);
    static void RemoveSink(std::uint64_t token);

    static std::string_view LevelName(LogLevel level);
};

} // namespace engine
