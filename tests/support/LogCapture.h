/*
 * Gives tests a scoped memory of the log that they can search by level and text.
 */
#pragma once

#include "engine/core/Log.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// Records the log lines written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    // The registered sink holds this object's address, so the object must stay where it was built.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<std::string> errors() const;
    [[nodiscard]] bool HasError(std::string_view fragment) const;
    [[nodiscard]] bool Has(engine::LogLevel level, std::string_view fragment) const;

private:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    // Declared before token_, so it is already built when the sink is registered.
    std::vector<Line> lines_;
    std::uint64_t token_;
};

} // namespace support
