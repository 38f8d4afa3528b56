/*
 * Supplies the look of the game as lists built anew on each call, plus the translated colour
 * words. Colors and the word keys share one order, so a ColorIndex picks the matching entry in
 * both. A name is turned into a word by finding its ColorType first, then that colour's text key.
 */
#include "games/bm05/Bm05Palette.h"

#include "engine/i18n/Localization.h"

#include <array>

namespace Games::BM05 {

using engine::ui::Color;
using Shape = engine::ui::Image::Shape;

std::vector<Color> Bm05Palette::Colors() {
    return {
        {0.86f, 0.13f, 0.13f, 1}, // 紅
        {0.98f, 0.55f, 0.04f, 1}, // 橙
        {1.00f, 0.87f, 0.10f, 1}, // 黃
        {0.13f, 0.62f, 0.24f, 1}, // 綠
        {0.10f, 0.38f, 0.88f, 1}, // 藍
        {1.00f, 1.00f, 1.00f, 1}, // 白
        {0.04f, 0.04f, 0.04f, 1}, // 黑
    };
}

std::vector<Common::Picture> Bm05Palette::Pigments() {
    std::vector<Common::Picture> blobs;
    // Built from Colors, so blob k has the paint of colour k: index 3 gives a green blob.
    for (const Color& color : Colors())
        blobs.push_back({"", color, Shape::Ellipse, 0});
    return blobs;
}

std::vector<Common::Picture> Bm05Palette::TopicBoards() {
    return {{"", {0.96f, 0.93f, 0.86f, 1}, Shape::Rectangle, 48},
            {"", {0.85f, 0.89f, 0.93f, 1}, Shape::Rectangle, 48}};
}

Common::Picture Bm05Palette::Correct() {
    return {"game_correct", {1, 1, 1, 1}};
}

Common::Picture Bm05Palette::Fault() {
    return {"game_fault", {1, 1, 1, 1}};
}

std::string Bm05Palette::Word(ColorType color) {
    static constexpr std::array<const char*, kColorTypeCount> keys{
        "KEY_WORD_RED",  "KEY_WORD_ORANGE", "KEY_WORD_YELLOW", "KEY_WORD_GREEN",
        "KEY_WORD_BLUE", "KEY_WORD_WHITE",  "KEY_WORD_BLACK"};
    const int index = ColorIndex(color);
    // A colour out of range yields an empty word rather than a read past the keys.
    if (index < 0 || index >= kColorTypeCount) return {};
    // The colour's own name serves as the fallback text.
    return engine::Localization::GetOr(kTable, keys[static_cast<std::size_t>(index)], ColorTypeName(color));
}

std::string Bm05Palette::WordForName(const std::string& name) {
    for (ColorType color : kAllColorTypes)
        if (ColorTypeName(color) == name) return Word(color);
    return name;
}

} // namespace Games::BM05
