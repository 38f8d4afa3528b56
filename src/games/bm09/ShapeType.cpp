/*
 * Turns a shape into its name, used in logs and button names, and into the symbol drawn on
 * balloons and buttons.
 */
#include "games/bm09/ShapeType.h"

namespace Games::BM09 {

std::string ShapeTypeName(ShapeType shape) {
    switch (shape) {
    case ShapeType::Heart:
        return "Heart";
    case ShapeType::Star:
        return "Star";
    case ShapeType::Ballon:
        return "Ballon";
    }
    // Reached only by a value outside the enumerators, which a cast can produce.
    return "Ballon";
}

std::string ShapeSymbol(ShapeType shape) {
    switch (shape) {
    case ShapeType::Heart:
        return "♥";
    case ShapeType::Star:
        return "★";
    case ShapeType::Ballon:
        return "";
    }
    return "";
}

} // namespace Games::BM09
