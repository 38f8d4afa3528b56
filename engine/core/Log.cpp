/*
 * Formats log messages and hands each one, under a single lock, to stderr, to an open file and to
 * the registered sinks. All of it works on one shared state object, which every public call that
 * touches it locks first. A file line gets its time stamp and level, and may trigger a rotation
 * before it is written. Opening a file picks up its existing size, so the rotation limit holds
 * across runs.
 */
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

// Lines may come from background work (engine/routine/BackgroundWork.h) as well as the main thread.
struct LogState {
    // Recursive because sinks run with the lock held: a sink that logs or removes itself locks
    // again on the same thread, which would deadlock a plain mutex.
    std::recursive_mutex mutex;
    std::ofstream file;
    std::filesystem::path path;
    std::uintmax_t fileBytes = 0;
    bool echo = true;
    std::uint64_t nextToken = 1;
    std::map<std::uint64_t, Log::Sink> sinks;
};

LogState& State() {
    // Built on first use, so logging works even from another file's static initializers.
    static LogState state;
    return state;
}

// The moment a line was written, in local time to the millisecond: "2024-05-03 09:58:10.123".
std::string LocalTimeStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    const auto length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03d", static_cast<int>(millis));
    return std::string(text, length) + fraction;
}

std::filesystem::path Numbered(const std::filesystem::path& path, int number) {
    auto numbered = path;
    numbered += "." + std::to_string(number);
    return numbered;
}

// Made, when missing, readable by its user only: the log names the players.
void OpenPrivate(std::ofstream& file, const std::filesystem::path& path, std::ios::openmode mode) {
    // The stream cannot set a mode itself, so the file is created here first. A file that already
    // exists keeps its mode.
    const int created = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (created >= 0) ::close(created);
    file.open(path, mode);
}

// pellora.log → pellora.log.1 → pellora.log.2; the oldest falls off.
void Rotate(LogState& state) {
    state.file.close();
    std::error_code ignored;
    // Runs from the oldest number down, so each name is vacated before the next file moves in:
    // with three kept, .1 replaces .2, then the current file becomes .1. Missing files just fail
    // to rename.
    for (int number = Log::kKeptFiles - 1; number >= 1; --number) {
        const auto from = number == 1 ? state.path : Numbered(state.path, number - 1);
        std::filesystem::rename(from, Numbered(state.path, number), ignored);
    }
    OpenPrivate(state.file, state.path, std::ios::trunc);
    state.fileBytes = 0;
}

void WriteToFile(LogState& state, LogLevel level, std::string_view message) {
    std::string line = LocalTimeStamp() + " [" + std::string(Log::LevelName(level)) + "] ";
    line.append(message);
    line += '\n';
    // An empty file is never rotated, so a line longer than the limit still gets written. At
    // 1048500 bytes, a 76-byte line fits exactly and a 77-byte one rotates first.
    if (state.fileBytes > 0 && state.fileBytes + line.size() > Log::kRotateBytes) Rotate(state);
    state.file << line;
    state.file.flush();
    state.fileBytes += line.size();
}

} // namespace

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    const std::lock_guard lock(state.mutex);
    if (state.echo) std::cerr << '[' << LevelName(level) << "] " << message << '\n';
    if (state.file.is_open()) WriteToFile(state, level, message);
    // A sink may remove itself while it runs.
    auto sinks = state.sinks;
    // Iterating the copy means a sink removed by an earlier one still receives this message.
    for (auto& [token, sink] : sinks)
        sink(level, message);
}

void Log::OpenFile(const std::filesystem::path& path) {
    auto& state = State();
    const std::lock_guard lock(state.mutex);
    state.file.close();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    state.path = path;
    OpenPrivate(state.file, path, std::ios::app);
    // Appending continues the old content, so its bytes count towards the limit; an unreadable
    // size counts as 0.
    const auto size = std::filesystem::file_size(path, ec);
    state.fileBytes = ec ? 0 : size;
}

void Log::CloseFile() {
    auto& state = State();
    const std::lock_guard lock(state.mutex);
    state.file.close();
}

void Log::SetEchoToStderr(bool echo) {
    auto& state = State();
    const std::lock_guard lock(state.mutex);
    state.echo = echo;
}

std::uint64_t Log::AddSink(Sink sink) {
    auto& state = State();
    const std::lock_guard lock(state.mutex);
    auto token = state.nextToken++;
    state.sinks.emplace(token, std::move(sink));
    return token;
}

void Log::RemoveSink(std::uint64_t token) {
    auto& state = State();
    const std::lock_guard lock(state.mutex);
    state.sinks.erase(token);
}

} // namespace engine
