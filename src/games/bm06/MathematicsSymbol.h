#pragma once

#include <array>
#include <string>

namespace Games::BM06 {

// The four operators, in the order of the answer buttons.
enum class MathematicsSymbol { Add = 0, Minus = 1, Multiply = 2, Divide = 3 };

inline constexpr int kMathematicsSymbolCount = 4;

inline constexpr std::array<MathematicsSymbol, kMathematicsSymbolCount> kAllMathematicsSymbols{
    MathematicsSymbol::Add, MathematicsSymbol::Minus, MathematicsSymbol::Multiply, MathematicsSymbol::Divide};

// "Add" … "Divide", as the developer log names them.
[[nodiscard]] std::string MathematicsSymbolName(MathematicsSymbol symbol);
// "+", "−", "×", "÷", as the buttons show them.
[[nodiscard]] std::string MathematicsSymbolSign(MathematicsSymbol symbol);
[[nodiscard]] inline int SymbolIndex(MathematicsSymbol symbol) {
    return static_cast<int>(symbol);
}

} // namespace Games::BM06
