#pragma once

#include <array>
#include <string>

namespace Games::BM09 {

// What a balloon carries; the values are also the indices of the three answer buttons.
enum class ShapeType { Heart = 0, Star = 1, Ballon = 2 };

inline constexpr std::array<ShapeType, 3> kAllShapeTypes{ShapeType::Heart, ShapeType::Star,
                                                         ShapeType::Ballon};

[[nodiscard]] std::string ShapeTypeName(ShapeType shape);
// The mark a balloon and its button wear for the shape ("" for the plain balloon).
[[nodiscard]] std::string ShapeSymbol(ShapeType shape);

} // namespace Games::BM09
