/*
 * Checks how an equation topic is made from a level: first an operator is drawn, then two numbers,
 * which are drawn again while the pair does not suit the operator. One test draws many seeded
 * random topics and checks the rules they must all meet, another reads the operator table
 * directly, and the last feeds scripted draws to the constructor so that the exact equation is
 * known beforehand.
 */
#include "games/bm06/TopicData.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>

namespace {

using Games::BM06::kAllMathematicsSymbols;
using Games::BM06::MathematicsSymbol;
using Games::BM06::MathematicsSymbolName;
using Games::BM06::TopicData;
using enum MathematicsSymbol;

// What an operator gives for the two numbers, if anything: a division that is not exact gives nothing.
std::optional<int> Result(MathematicsSymbol symbol, int first, int second) {
    // The zero test comes first because the remainder by zero is undefined; the short circuit
    // keeps it from being evaluated.
    if (symbol == Divide && (second == 0 || first % second != 0)) return std::nullopt;
    return TopicData::Apply(symbol, first, second);
}

// Half-open like the draws themselves: 3 to 10 accepts 9 but not 10.
bool InRange(int value, int min, int end) {
    return value >= min && value < end;
}

TEST(Bm06TopicData, EveryDrawnEquationHoldsWithOneAnswerOverManySeeds) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        engine::Random::Seed(seed);
        for (int level = 0; level <= 12; ++level) {
            const TopicData topic(level);
            SCOPED_TRACE("seed " + std::to_string(seed) + " level " + std::to_string(level) + ": " +
                         std::to_string(topic.firstNumber) + " " + MathematicsSymbolName(topic.answerSymbol) +
                         " " + std::to_string(topic.secondNumber) + " = " +
                         std::to_string(topic.resultNumber));
            ASSERT_EQ(Result(topic.answerSymbol, topic.firstNumber, topic.secondNumber), topic.resultNumber);
            ASSERT_GE(topic.resultNumber, 0);
            // No other operator may give the same result, or two buttons would be right. The
            // numbers 2 and 2, for example, give 4 both added and multiplied.
            for (const auto other : kAllMathematicsSymbols) {
                if (other == topic.answerSymbol) continue;
                ASSERT_NE(Result(other, topic.firstNumber, topic.secondNumber), topic.resultNumber)
                    << MathematicsSymbolName(other) << " gives the same result";
            }

            // The first number gets two digits from level 4 and the second from level 8; before
            // that they lie in 3 to 9. A subtraction with both numbers from one range matches
            // neither branch below.
            const bool bigFirst = level >= 4, bigSecond = level >= 8;
            if (topic.answerSymbol == Minus && !bigSecond && bigFirst) {
                // The big draw is always the larger, so it stays first.
                ASSERT_TRUE(InRange(topic.firstNumber, 10, 100));
                ASSERT_TRUE(InRange(topic.secondNumber, 3, 10));
            } else if (topic.answerSymbol != Minus) {
                ASSERT_TRUE(bigFirst ? InRange(topic.firstNumber, 10, 100)
                                     : InRange(topic.firstNumber, 3, 10));
                ASSERT_TRUE(bigSecond ? InRange(topic.secondNumber, 10, 100)
                                      : InRange(topic.secondNumber, 3, 10));
            }
            // The limit matters only with two big factors: with one small factor the product is at
            // most 99 × 9 = 891.
            if (topic.answerSymbol == Multiply && bigSecond) {
                ASSERT_LE(topic.resultNumber, TopicData::kLargestProduct);
            }
        }
    }
}

TEST(Bm06TopicData, TheOperatorDrawIsReadInTheLevelsRow) {
    // Per level row, the operator for each draw a = 0 … 9: Add, Minus, multiply (X), Divide.
    const struct {
        std::vector<int> levels;
        std::string operators;
    } rows[] = {{{0, 1}, "AAAAMMMMXD"},
                {{2, 3}, "AAAMMMXXDD"},
                {{4, 5, 6}, "AAMMXXXDDD"},
                {{7, 8, 10, 25}, "AMXXXXDDDD"}};
    for (const auto& row : rows)
        for (int level : row.levels)
            for (int a = 0; a < 10; ++a) {
                // The position in the string is the draw itself, so in the row for levels 2 and 3
                // a draw of 6 gives X.
                const char expected = row.operators[static_cast<std::size_t>(a)];
                const auto symbol = TopicData::SymbolFor(level, a);
                const char got = symbol == Add ? 'A' : symbol == Minus ? 'M' : symbol == Multiply ? 'X' : 'D';
                EXPECT_EQ(got, expected) << "level " << level << " a " << a;
            }
}

// The draws in order: the operator draw first, then the numbers (again and again where a pair is redrawn).
TEST(Bm06TopicData, ScriptedDrawsGiveTheStatedEquations) {
    // In the first division, 8 selects Divide at level 2; 7 ÷ 3 and 8 ÷ 5 leave remainders, so
    // both numbers are drawn again until 9 ÷ 3 = 3.
    const struct {
        const char* name;
        int level;
        std::vector<int> draws;
        MathematicsSymbol symbol;
        int first, second, result;
    } cases[] = {
        {"level 1, a = 8: a product of two small numbers", 1, {8, 7, 9}, Multiply, 7, 9, 63},
        {"the larger draw goes first", 1, {4, 3, 8}, Minus, 8, 3, 5},
        {"equal draws subtract to 0", 2, {3, 6, 6}, Minus, 6, 6, 0},
        {"a division is redrawn until exact", 2, {8, 7, 3, 8, 5, 9, 3}, Divide, 9, 3, 3},
        {"level 5 adds a big and a small number", 5, {0, 42, 7}, Add, 42, 7, 49},
        {"a big product above 1000 is redrawn", 8, {2, 50, 30, 20, 40}, Multiply, 20, 40, 800},
        {"a big division is redrawn until exact", 9, {6, 50, 30, 96, 12}, Divide, 96, 12, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::deque<int> script(c.draws.begin(), c.draws.end());
        // An exhausted script answers with the minimum instead of reading an empty deque. Clamping
        // keeps a scripted value inside the range asked for, whose end is exclusive.
        const TopicData topic(c.level, [&script](int min, int end) {
            if (script.empty()) return min;
            const int next = script.front();
            script.pop_front();
            return std::clamp(next, min, end - 1);
        });
        // A leftover draw means that a pair was accepted too early or that fewer redraws took
        // place than the case describes.
        EXPECT_TRUE(script.empty());
        EXPECT_EQ(topic.answerSymbol, c.symbol);
        EXPECT_EQ(topic.firstNumber, c.first);
        EXPECT_EQ(topic.secondNumber, c.second);
        EXPECT_EQ(topic.resultNumber, c.result);
    }
}

} // namespace
