#pragma once

#include <string>

namespace Common {

// How a write request ended: sent is transport success; text is the reply, which most writes ignore.
struct WriteResult {
    bool sent = false;
    std::string text;
};

} // namespace Common
