#pragma once

namespace app {
// Name shown in the window title and the log.
inline constexpr const char* kAppName = "Pellora";
} // namespace app
