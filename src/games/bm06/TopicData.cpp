/*
 * Draws one equation whose operator the player must find. The constructor picks the operator from
 * the level's odds, then the matching setter draws numbers sized by the level and computes the
 * result. Multiplication and division redraw both numbers until the pair fits their rule.
 */
#include "games/bm06/TopicData.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Games::BM06 {

using enum MathematicsSymbol;

TopicData::TopicData(int level)
    : TopicData(level, [](int min, int end) { return engine::Random::Range(min, end); }) {}

// The level and the draw must be in place before the first draw, since both the operator and the
// number sizes depend on them.
TopicData::TopicData(int level, Draw draw) : level(level), draw_(std::move(draw)) {
    answerSymbol = GetRandomMathematicsSymbol();
    switch (answerSymbol) {
    case Add:
        SetAddTypeTopicNumber();
        break;
    case Minus:
        SetMinusTypeTopicNumber();
        break;
    case Multiply:
        SetMultiplyTypeTopicNumber();
        break;
    case Divide:
        SetDivideTypeTopicNumber();
        break;
    }
}

// Each bound is inclusive. At level 1, draws 0 to 3 add, 4 to 7 subtract, 8 multiplies and 9
// divides; from level 7 on, 0 adds, 1 subtracts, 2 to 5 multiply and 6 to 9 divide.
MathematicsSymbol TopicData::SymbolFor(int level, int a) {
    // The highest draw of Add, Minus and Multiply in the level's row; the rest is Divide.
    struct Row {
        int add, minus, multiply;
    };
    const Row row = level <= 1   ? Row{3, 7, 8}
                    : level <= 3 ? Row{2, 5, 7}
                    : level <= 6 ? Row{1, 3, 6}
                                 : Row{0, 1, 5};
    if (a <= row.add) return Add;
    if (a <= row.minus) return Minus;
    if (a <= row.multiply) return Multiply;
    return Divide;
}

int TopicData::Apply(MathematicsSymbol symbol, int first, int second) {
    switch (symbol) {
    case Add:
        return first + second;
    case Minus:
        return first - second;
    case Multiply:
        return first * second;
    case Divide:
        return second != 0 ? first / second : 0;
    }
    return 0;
}

MathematicsSymbol TopicData::GetRandomMathematicsSymbol() {
    return SymbolFor(level, draw_(0, 10));
}

TopicData::NumberRow TopicData::numberRow() const {
    if (level <= 3) return NumberRow::Small;
    if (level <= 7) return NumberRow::BigAndSmall;
    return NumberRow::Big;
}

void TopicData::SetAddTypeTopicNumber() {
    firstNumber = FirstNumber();
    secondNumber = SecondNumber();
    resultNumber = Apply(Add, firstNumber, secondNumber);
}

void TopicData::SetMinusTypeTopicNumber() {
    const int a = FirstNumber();
    const int b = SecondNumber();
    // Ordering the pair keeps the result at 0 or more: draws 4 and 9 become 9 − 4 = 5.
    firstNumber = std::max(a, b);
    secondNumber = std::min(a, b);
    resultNumber = Apply(Minus, firstNumber, secondNumber);
}

void TopicData::SetMultiplyTypeTopicNumber() {
    // At level 8 and up, 40 × 30 = 1200 is drawn again, while 20 × 50 = 1000 is kept.
    do {
        firstNumber = FirstNumber();
        secondNumber = SecondNumber();
    } while (numberRow() == NumberRow::Big && firstNumber * secondNumber > kLargestProduct);
    resultNumber = Apply(Multiply, firstNumber, secondNumber);
}

void TopicData::SetDivideTypeTopicNumber() {
    // The zero test comes first, so a scripted draw of 0 never reaches the remainder. 84 and 21
    // pass with result 4; 85 and 21 are both redrawn.
    do {
        firstNumber = FirstNumber();
        secondNumber = SecondNumber();
    } while (secondNumber <= 0 || firstNumber % secondNumber != 0);
    resultNumber = Apply(Divide, firstNumber, secondNumber);
}

} // namespace Games::BM06
