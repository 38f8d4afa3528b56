/*
 * Turns a hand colour into its name as text; None and a value outside the enum both come out as
 * "None".
 */
#include "games/bm03/HandSignalType.h"

namespace Games::BM03 {

std::string HandSignalColorName(HandSignalColorType color) {
    switch (color) {
    case HandSignalColorType::LightBlue:
        return "LightBlue";
    case HandSignalColorType::Green:
        return "Green";
    case HandSignalColorType::Orange:
        return "Orange";
    case HandSignalColorType::Yellow:
        return "Yellow";
    case HandSignalColorType::None:
        break;
    }
    return "None";
}

} // namespace Games::BM03
