#include "engine/time/Time.h"

#include <optional>

namespace engine {

namespace {
std::optional<Time::WallClock::time_point> fixedNow;
}

Time::WallClock::time_point Time::Now() { return fixedNow ? *fixedNow : WallClock::now(); }
void Time::SetNow(WallClock::time_point now) { fixedNow = now; }
void Time::ResetNow() { fixedNow.reset(); }

} // namespace engine
