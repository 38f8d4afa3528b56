/*
 * Turns an operator into its name or its sign by using the enum's value as an index into a
 * four-entry table.
 */
#include "games/bm06/MathematicsSymbol.h"

namespace Games::BM06 {

namespace {

// A value cast from outside 0 to 3 gives an empty string instead of reading past the table.
template <class Table> std::string Lookup(const Table& table, MathematicsSymbol symbol) {
    const int index = SymbolIndex(symbol);
    return index >= 0 && index < kMathematicsSymbolCount ? table[static_cast<std::size_t>(index)] : "";
}

} // namespace

std::string MathematicsSymbolName(MathematicsSymbol symbol) {
    static const std::array<const char*, kMathematicsSymbolCount> names{"Add", "Minus", "Multiply", "Divide"};
    return Lookup(names, symbol);
}

std::string MathematicsSymbolSign(MathematicsSymbol symbol) {
    static const std::array<const char*, kMathematicsSymbolCount> signs{"+", "−", "×", "÷"};
    return Lookup(signs, symbol);
}

} // namespace Games::BM06
