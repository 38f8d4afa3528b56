#pragma once

#include "games/bm17/TileType.h"

#include "engine/ui/Vector3.h"

#include <string>

namespace Games::BM17 {

// One tile of a deal: its face, and where it lies on the board once dealt.
struct TileData {
    // The tile object of the board's pool that shows it.
    int prefabIndex = -1;
    // The face within the faces of its kind.
    int tileTypeIndex = 0;
    TileType tileType = TileType::Pair;
    // Board units.
    engine::Vector3 targetPosition;

    [[nodiscard]] bool Matches(const TileData& other) const {
        return tileType == TileType::Pair && other.tileType == TileType::Pair &&
               tileTypeIndex == other.tileTypeIndex;
    }
    [[nodiscard]] std::string ToJson() const;
};

} // namespace Games::BM17
