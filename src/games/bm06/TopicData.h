#pragma once

#include "games/bm06/MathematicsSymbol.h"

#include <functional>

namespace Games::BM06 {

// One equation with its operator missing, drawn for a level: first (operator) second = result holds,
// divisions come out exact, subtractions are never negative, and no other operator gives the result.
class TopicData {
public:
    // A whole number in [min, maxExclusive); a test may script it.
    using Draw = std::function<int(int min, int maxExclusive)>;

    // A small number (3 to 9) and a big one (10 to 99).
    static constexpr int kSmallMin = 3, kSmallEnd = 10;
    static constexpr int kBigMin = 10, kBigEnd = 100;
    // Big times big stays within this.
    static constexpr int kLargestProduct = 1000;

    int level = 1;
    int firstNumber = 0;
    int secondNumber = 0;
    int resultNumber = 0;
    MathematicsSymbol answerSymbol = MathematicsSymbol::Add;

    explicit TopicData(int level);
    TopicData(int level, Draw draw);

    // The operator for a draw a of 0 to 9 at a level: more multiplication and division higher up.
    [[nodiscard]] static MathematicsSymbol SymbolFor(int level, int a);
    [[nodiscard]] static int Apply(MathematicsSymbol symbol, int first, int second);
    [[nodiscard]] bool IsRight(MathematicsSymbol symbol) const { return symbol == answerSymbol; }

    MathematicsSymbol GetRandomMathematicsSymbol();
    void SetAddTypeTopicNumber();
    void SetMinusTypeTopicNumber();
    void SetMultiplyTypeTopicNumber();
    void SetDivideTypeTopicNumber();

private:
    enum class NumberRow { Small, BigAndSmall, Big };
    [[nodiscard]] NumberRow numberRow() const;
    int Small() { return draw_(kSmallMin, kSmallEnd); }
    int Big() { return draw_(kBigMin, kBigEnd); }
    int FirstNumber() { return numberRow() == NumberRow::Small ? Small() : Big(); }
    int SecondNumber() { return numberRow() == NumberRow::Big ? Big() : Small(); }

    Draw draw_;
};

} // namespace Games::BM06
