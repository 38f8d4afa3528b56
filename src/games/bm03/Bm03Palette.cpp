/*
 * Maps hand colours, signs and answers to what the player sees: fixed display colours, and words
 * looked up in the game's table with a Chinese fallback. None stands for the tie among the answers
 * and for a blank card among the colours.
 */
#include "games/bm03/Bm03Palette.h"

#include "engine/i18n/Localization.h"

namespace Games::BM03 {

engine::ui::Color Bm03Palette::ColorOf(HandSignalColorType color) {
    switch (color) {
    case HandSignalColorType::LightBlue:
        return {0.45f, 0.78f, 0.98f, 1};
    case HandSignalColorType::Green:
        return {0.36f, 0.78f, 0.42f, 1};
    case HandSignalColorType::Orange:
        return {0.98f, 0.52f, 0.10f, 1};
    case HandSignalColorType::Yellow:
        return {1.00f, 0.88f, 0.20f, 1};
    // None, like a value outside the enum, gets a light grey, used for the tie button and for a
    // newly built hand card.
    case HandSignalColorType::None:
        break;
    }
    return {0.93f, 0.93f, 0.95f, 1};
}

std::string Bm03Palette::SignWord(HandSignalType sign) {
    switch (sign) {
    case HandSignalType::Scissor:
        return engine::Localization::GetOr(kTable, "KEY_SCISSOR", "剪刀");
    case HandSignalType::Stone:
        return engine::Localization::GetOr(kTable, "KEY_STONE", "石頭");
    // Paper leaves the switch for the last return, which thereby covers stray values as well.
    case HandSignalType::Paper:
        break;
    }
    return engine::Localization::GetOr(kTable, "KEY_PAPER", "布");
}

std::string Bm03Palette::AnswerWord(HandSignalColorType color) {
    switch (color) {
    case HandSignalColorType::LightBlue:
        return engine::Localization::GetOr(kTable, "KEY_LIGHT_BLUE", "淺藍");
    case HandSignalColorType::Green:
        return engine::Localization::GetOr(kTable, "KEY_GREEN", "綠");
    case HandSignalColorType::Orange:
        return engine::Localization::GetOr(kTable, "KEY_ORANGE", "橘");
    case HandSignalColorType::Yellow:
        return engine::Localization::GetOr(kTable, "KEY_YELLOW", "黃");
    // The tie shares the path of values that match no colour.
    case HandSignalColorType::None:
        break;
    }
    return engine::Localization::GetOr(kTable, "KEY_TIE", "平手");
}

} // namespace Games::BM03
