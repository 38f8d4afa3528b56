#pragma once

#include <string>

namespace Games::Common::System {

// The countdown as the bar shows it: minutes and seconds, two digits each ("03:00"); hours are not
// shown and a negative time reads as zero.
class CountdownText {
public:
    [[nodiscard]] static std::string Format(double remainSeconds);
};

} // namespace Games::Common::System
