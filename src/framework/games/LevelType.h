#pragma once

namespace Games::Common {

// The two axes of the star board.
enum class LevelType { Difficult = 0, Time = 1 };

[[nodiscard]] inline const char* LevelTypeName(LevelType type) {
    return type == LevelType::Difficult ? "Difficult" : "Time";
}

} // namespace Games::Common
