/*
 * Maps each fruit to its key in the game's string table; a value outside the enum gets the apple's
 * key.
 */
#include "games/bm18/FruitType.h"

namespace Games::BM18 {

const char* FruitNameEntry(FruitType fruit) {
    switch (fruit) {
    case FruitType::Apple:
        return "KEY_APPLE";
    case FruitType::Lemon:
        return "KEY_LEMON";
    case FruitType::Peach:
        return "KEY_PEACH";
    case FruitType::Watermelon:
        return "KEY_WATERMELON";
    case FruitType::Pumpkin:
        return "KEY_PUMPKIN";
    case FruitType::Pawpaw:
        return "KEY_PAWPAW";
    }
    return "KEY_APPLE";
}

} // namespace Games::BM18
