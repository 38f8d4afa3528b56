/*
 * Formats whole seconds, rounded down, with minutes wrapping at 60: 65.9 gives "01:05" and 3600
 * gives "00:00".
 */
#include "framework/games/CountdownText.h"

#include <cmath>
#include <cstdio>

namespace Games::Common::System {

std::string CountdownText::Format(double remainSeconds) {
    const long long total = remainSeconds > 0 ? static_cast<long long>(std::floor(remainSeconds)) : 0;
    char text[8];
    std::snprintf(text, sizeof text, "%02lld:%02lld", (total / 60) % 60, total % 60);
    return text;
}

} // namespace Games::Common::System
