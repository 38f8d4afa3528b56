#pragma once

#include "games/bm05/TopicUIData.h"

#include <functional>
#include <vector>

namespace Games::BM05 {

// One topic: the board's word and ink, and the answer buttons, drawn for a level. Exactly one button's
// word names the board's ink; pigments and words differ between buttons; no button's ink is one that
// cannot be read on its pigment.
class TopicData {
public:
    // The random draws a topic is made of, so a test can script them.
    struct Draws {
        // A whole number in [min, maxExclusive).
        std::function<int(int min, int maxExclusive)> range;
        // The sort key of one button in the final shuffle.
        std::function<int()> guidHashKey;
        [[nodiscard]] static Draws FromEngineRandom();
    };

    static const std::vector<ColorType> redConflict;
    static const std::vector<ColorType> orangeConflict;
    static const std::vector<ColorType> yellowConflict;
    static const std::vector<ColorType> greenConflict;
    static const std::vector<ColorType> blueConflict;
    static const std::vector<ColorType> whiteConflict;
    static const std::vector<ColorType> blackConflict;

    int level = 1;
    int boardType = 0;
    TopicUIData topicBoardData;
    int answerButtonAmount = 4;
    std::vector<TopicUIData> answerButtonDatas;

    std::vector<ColorType> answerWord;
    std::vector<ColorType> answerWordRemainColor;
    std::vector<ColorType> answerPigmentRemainColor;
    std::vector<ColorType> topicRemainColor;

    explicit TopicData(int level);
    TopicData(int level, const Draws& draws);

    // 4 buttons below level 4, 5 to level 6, 6 to level 8, 7 from level 9 on.
    [[nodiscard]] static int AnswerButtonAmountFor(int level);
    [[nodiscard]] static const std::vector<ColorType>& ConflictsOf(ColorType pigment);
    // The inks readable on the pigment: a red pigment keeps what is left of colorTypes, any other
    // pigment takes all seven colours; both without the pigment's conflicts, in value order.
    [[nodiscard]] std::vector<ColorType> FilterConflictColors(ColorType colorType,
                                                              const std::vector<ColorType>& colorTypes) const;
    [[nodiscard]] bool IsRight(const TopicUIData& choice) const;
    [[nodiscard]] std::string AnswerWord() const { return ColorTypeName(topicBoardData.wordColor); }

private:
    void Generate(const Draws& draws);
    ColorType DrawPigment(const Draws& draws);
    ColorType DrawInk(const Draws& draws, ColorType pigment, bool logged);
    void Shuffle(const Draws& draws);
};

} // namespace Games::BM05
