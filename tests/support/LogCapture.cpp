/*
 * Keeps a copy of each log line from construction to destruction and answers questions about them
 * by scanning in the order they were written.
 */
#include "support/LogCapture.h"

namespace support {

LogCapture::LogCapture()
    : token_(engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() {
    engine::Log::RemoveSink(token_);
}

std::vector<std::string> LogCapture::errors() const {
    std::vector<std::string> found;
    for (const auto& line : lines_)
        if (line.level == engine::LogLevel::Error) found.push_back(line.text);
    return found;
}

bool LogCapture::HasError(std::string_view fragment) const {
    return Has(engine::LogLevel::Error, fragment);
}

// The match is case-sensitive and may sit anywhere in the line; an empty fragment matches as soon
// as one line of that level exists.
bool LogCapture::Has(engine::LogLevel level, std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace support
