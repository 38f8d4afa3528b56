#pragma once

namespace Games::BM13 {

// The seven picture sets of the game; one is drawn for the whole session.
enum class TopicImageType { Type1 = 0, Type2, Type3, Type4, Type5, Type6, Type7 };

inline constexpr int kTopicImageTypeCount = 7;

} // namespace Games::BM13
