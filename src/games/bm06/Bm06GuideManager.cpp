/*
 * Switches the introduction between two solved equations, with the shown first number as its only
 * state.
 */
#include "games/bm06/Bm06GuideManager.h"

#include "games/bm06/MathematicsSymbol.h"

#include "engine/ui/Text.h"

#include <string>

namespace Games::BM06 {

namespace {

struct Example {
    const char* first;
    const char* second;
    MathematicsSymbol symbol;
    const char* result;
};

constexpr Example kDivision{"56", "4", MathematicsSymbol::Divide, "14"};
constexpr Example kAddition{"23", "6", MathematicsSymbol::Add, "29"};

} // namespace

void Bm06GuideManager::IntroductionAnimationEvent() {
    // Empty text counts as not the division, so the first call shows 56 and 4 with 14, the next 23
    // and 6 with 29. The two first numbers must differ for this to work.
    const bool showingDivision = txt_firstNumber && txt_firstNumber->text() == kDivision.first;
    const Example& next = showingDivision ? kAddition : kDivision;
    if (txt_firstNumber) txt_firstNumber->SetText(next.first);
    if (txt_resultNumber) txt_resultNumber->SetText(next.result);
    if (txt_secondNumber) txt_secondNumber->SetText(next.second);
    if (txt_symbol) txt_symbol->SetText(MathematicsSymbolSign(next.symbol));
}

} // namespace Games::BM06
