#include "core/ShowFPS.h"

#include "engine/data/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace {

// Frame times are sums of steps, so "past the period" allows for their rounding.
bool HasReached(double now, double mark) {
    return now >= mark - 1e-6;
}

} // namespace

void ShowFPS::Start() {
    m_FpsNextPeriod = engine::Time::realtimeSinceStartup() + fpsMeasurePeriod;
    // The frame of Start opens the first period; it is not one of the frames counted in it.
    m_FpsAccumulator = -1;
}

void ShowFPS::Update() {
    ++m_FpsAccumulator;
    if (HasReached(engine::Time::realtimeSinceStartup(), m_FpsNextPeriod)) {
        m_CurrentFps = static_cast<int>(static_cast<float>(m_FpsAccumulator) / fpsMeasurePeriod);
        m_FpsAccumulator = 0;
        m_FpsNextPeriod += fpsMeasurePeriod;
    }
    if (label) label->SetText(DisplayText());
}

std::string ShowFPS::DisplayText() const {
    return engine::Format::Template(display, m_CurrentFps);
}
