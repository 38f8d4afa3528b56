#pragma once

namespace engine::notify {

// How a channel's notifications interrupt; None means the channel is switched off.
enum class Importance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

} // namespace engine::notify
