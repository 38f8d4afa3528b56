/*
 * Writes a tile as one JSON object, with its type as the enum's number (Pair 0, Confuse 1).
 */
#include "games/bm17/TileData.h"

#include <nlohmann/json.hpp>

namespace Games::BM17 {

std::string TileData::ToJson() const {
    return nlohmann::json{
        {"prefabIndex", prefabIndex},
        {"tileTypeIndex", tileTypeIndex},
        {"tileType", static_cast<int>(tileType)},
        {"targetPosition", {{"x", targetPosition.x}, {"y", targetPosition.y}, {"z", targetPosition.z}}}}
        .dump();
}

} // namespace Games::BM17
