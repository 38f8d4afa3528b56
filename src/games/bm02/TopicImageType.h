#pragma once

namespace Games::BM02 {

// The picture sets of the game; one is drawn for the whole session.
enum class TopicImageType { Circle = 0, Word = 1, Square = 2, Trapezoid = 3 };

inline constexpr int kTopicImageTypeCount = 4;

} // namespace Games::BM02
