#include "engine/core/Log.h"

#include <fstream>
#include <iostream>
#include <map>
#include <memory>

namespace engine {
namespace {

struct LogState {
    std::ofstream file;
    bool echo = true;
    std::uint64_t nextToken = 1;
    std::map<std::uint64_t, Log::Sink> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

} // namespace

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    if (state.echo) std::cerr << '[' << LevelName(level) << "] " << message << '\n';
    if (state.file.is_open()) {
        state.file << '[' << LevelName(level) << "] " << message << '\n';
        state.file.flush();
    }
    // A sink may remove itself while it runs.
    auto sinks = state.sinks;
    for (auto& [token, sink] : sinks) sink(level, message);
}

void Log::OpenFile(const std::filesystem::path& path) {
    auto& state = State();
    state.file.close();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    state.file.open(path, std::ios::app);
}

void Log::CloseFile() { State().file.close(); }

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

std::uint64_t Log::AddSink(Sink sink) {
    auto& state = State();
    auto token = state.nextToken++;
    state.sinks.emplace(token, std::move(sink));
    return token;
}

void Log::RemoveSink(std::uint64_t token) { State().sinks.erase(token); }

} // namespace engine
