/*
 * Draws one topic for a level: the board's ink and word, then the right button, then the others,
 * then a shuffle. Generate runs once, from the constructor, and eats into the lists as it goes:
 * pigments and words leave their lists when taken, which keeps them distinct, while
 * topicRemainColor stays whole as the source of inks for pigments other than red. Randomness comes
 * in only through Draws, so the same draws in the same order give the same topic.
 */
#include "games/bm05/TopicData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Format.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

namespace Games::BM05 {

namespace {

using enum ColorType;

std::vector<ColorType> AllColors() {
    return {kAllColorTypes.begin(), kAllColorTypes.end()};
}

std::vector<ColorType> Without(const std::vector<ColorType>& colors, const std::vector<ColorType>& excluded) {
    std::vector<ColorType> kept;
    std::copy_if(colors.begin(), colors.end(), std::back_inserter(kept), [&excluded](ColorType c) {
        return std::find(excluded.begin(), excluded.end(), c) == excluded.end();
    });
    return kept;
}

void Remove(std::vector<ColorType>& colors, ColorType color) {
    if (auto at = std::find(colors.begin(), colors.end(), color); at != colors.end()) colors.erase(at);
}

// The list must not be empty, as DrawIndex gives 0 even for a count of 0. The rest keeps its
// order.
ColorType TakeAt(std::vector<ColorType>& colors, int index) {
    const ColorType taken = colors[static_cast<std::size_t>(index)];
    colors.erase(colors.begin() + index);
    return taken;
}

// An index into a list of count items; a draw outside it (a badly scripted one) is kept inside.
int DrawIndex(const TopicData::Draws& draws, int count) {
    // With 4 items a draw of 9 becomes 3 and a draw of -1 becomes 0.
    return std::clamp(draws.range(0, count), 0, std::max(count - 1, 0));
}

std::string NamesJson(const std::vector<ColorType>& colors) {
    nlohmann::json names = nlohmann::json::array();
    for (ColorType c : colors)
        names.push_back(ColorTypeName(c));
    return names.dump();
}

} // namespace

const std::vector<ColorType> TopicData::redConflict{紅, 橙};
const std::vector<ColorType> TopicData::orangeConflict{橙, 紅};
// The lists are read one way only: a yellow pigment bars white ink, yet a white pigment allows
// yellow ink.
const std::vector<ColorType> TopicData::yellowConflict{黃, 紅, 橙, 白};
const std::vector<ColorType> TopicData::greenConflict{綠, 藍};
const std::vector<ColorType> TopicData::blueConflict{藍, 綠};
const std::vector<ColorType> TopicData::whiteConflict{白};
const std::vector<ColorType> TopicData::blackConflict{黑};

TopicData::Draws TopicData::Draws::FromEngineRandom() {
    return {[](int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); },
            [] { return engine::Random::GuidHashKey(); }};
}

TopicData::TopicData(int level) : TopicData(level, Draws::FromEngineRandom()) {}

// The lists must be full before Generate runs, since it only takes colours out of them.
TopicData::TopicData(int level, const Draws& draws)
    : level(level), answerWord(AllColors()), answerWordRemainColor(AllColors()),
      answerPigmentRemainColor(AllColors()), topicRemainColor(AllColors()) {
    Generate(draws);
}

int TopicData::AnswerButtonAmountFor(int level) {
    if (level < 4) return 4;
    if (level <= 6) return 5;
    if (level <= 8) return 6;
    // Levels above the table's 10 keep its last row.
    return 7;
}

const std::vector<ColorType>& TopicData::ConflictsOf(ColorType pigment) {
    switch (pigment) {
    case 紅:
        return redConflict;
    case 橙:
        return orangeConflict;
    case 黃:
        return yellowConflict;
    case 綠:
        return greenConflict;
    case 藍:
        return blueConflict;
    case 白:
        return whiteConflict;
    case 黑:
        return blackConflict;
    }
    return blackConflict;
}

std::vector<ColorType> TopicData::FilterConflictColors(ColorType colorType,
                                                       const std::vector<ColorType>& colorTypes) const {
    // With 綠 and 橙 left in colorTypes a red pigment gets 綠 alone; a green pigment gets five inks
    // whatever is left.
    if (colorType == 紅) return Without(colorTypes, redConflict);
    return Without(topicRemainColor, ConflictsOf(colorType));
}

bool TopicData::IsRight(const TopicUIData& choice) const {
    // Only the text counts: with 藍 on the board in red ink, the button reading 紅 is right,
    // whatever its own ink.
    return choice.word == AnswerWord();
}

void TopicData::Generate(const Draws& draws) {
    // The order of draws is fixed and scripted draws depend on it: ink, word, board type, the
    // answer's pigment and ink, then pigment, ink and word for each other button.
    topicBoardData.wordColor = static_cast<ColorType>(DrawIndex(draws, kColorTypeCount));
    topicBoardData.word = ColorTypeName(static_cast<ColorType>(DrawIndex(draws, kColorTypeCount)));
    boardType = DrawIndex(draws, 2);
    answerButtonAmount = AnswerButtonAmountFor(level);

    const ColorType answerPigment = DrawPigment(draws);
    const ColorType answerInk = DrawInk(draws, answerPigment, false);
    // Taken out before the loop, so no other button can carry the answer. Six words remain, just
    // enough for the six other buttons of a seven-button topic.
    Remove(answerWord, topicBoardData.wordColor);
    answerButtonDatas.emplace_back(answerPigment, answerInk, ColorTypeName(topicBoardData.wordColor));

    while (static_cast<int>(answerButtonDatas.size()) < answerButtonAmount) {
        const ColorType pigment = DrawPigment(draws);
        const ColorType ink = DrawInk(draws, pigment, true);
        const ColorType word = TakeAt(answerWord, DrawIndex(draws, static_cast<int>(answerWord.size())));
        answerButtonDatas.emplace_back(pigment, ink, ColorTypeName(word));
    }
    Shuffle(draws);
}

ColorType TopicData::DrawPigment(const Draws& draws) {
    return TakeAt(answerPigmentRemainColor,
                  DrawIndex(draws, static_cast<int>(answerPigmentRemainColor.size())));
}

ColorType TopicData::DrawInk(const Draws& draws, ColorType pigment, bool logged) {
    if (logged)
        engine::Log::Info(engine::Format::Template("Input {0} {1}", ColorTypeName(pigment),
                                                   NamesJson(answerWordRemainColor)));
    auto inks = FilterConflictColors(pigment, answerWordRemainColor);
    // A red pigment may find every readable ink taken by earlier buttons; it then draws as the others do.
    if (inks.empty()) inks = Without(topicRemainColor, ConflictsOf(pigment));
    if (logged) engine::Log::Info("Output " + NamesJson(inks));
    // The list is not empty by now: the longest conflict list, yellow's, still leaves 綠, 藍 and 黑.
    const ColorType ink = inks[static_cast<std::size_t>(DrawIndex(draws, static_cast<int>(inks.size())))];
    if (logged) engine::Log::Info("Word " + ColorTypeName(ink));
    // This narrows the choice for a later red pigment only; other pigments may repeat an ink
    // already used.
    Remove(answerWordRemainColor, ink);
    return ink;
}

void TopicData::Shuffle(const Draws& draws) {
    // Keys are drawn once per button before sorting, so comparisons stay consistent. Keys 30, 10,
    // 20 give the order 1, 2, 0, and equal keys keep their order.
    std::vector<int> keys(answerButtonDatas.size());
    for (auto& key : keys)
        key = draws.guidHashKey();
    std::vector<std::size_t> order(answerButtonDatas.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<TopicUIData> shuffled;
    shuffled.reserve(order.size());
    for (auto index : order)
        shuffled.push_back(answerButtonDatas[index]);
    answerButtonDatas = std::move(shuffled);
}

} // namespace Games::BM05
