/*
 * Lights one dot after another in a loop, paced by unscaled time so that it keeps moving while the
 * game is paused; dots are recoloured only when the lit one changes.
 */
#include "engine/ui/BusyIndicator.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace engine::ui {

void BusyIndicator::Update() {
    if (dots.empty()) return;
    const auto count = static_cast<long long>(dots.size());
    // With 3 dots and 4 steps a second, 1.3 s is step 5, and 5 % 3 lights dot 2.
    const int lit =
        static_cast<int>(static_cast<long long>(std::floor(Time::unscaledTime() * stepsPerSecond)) % count);
    if (lit == litDot_) return;
    litDot_ = lit;
    for (std::size_t i = 0; i < dots.size(); ++i)
        if (dots[i]) dots[i]->SetColor(static_cast<int>(i) == lit ? litColor : dimColor);
}

} // namespace engine::ui
