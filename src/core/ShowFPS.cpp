#include "core/ShowFPS.h"

#include "engine/data/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

void ShowFPS::Start() { m_FpsNextPeriod = engine::Time::realtimeSinceStartup() + fpsMeasurePeriod; }

void ShowFPS::Update() {
    ++m_FpsAccumulator;
    if (engine::Time::realtimeSinceStartup() > m_FpsNextPeriod) {
        m_CurrentFps = static_cast<int>(static_cast<float>(m_FpsAccumulator) / fpsMeasurePeriod);
        m_FpsAccumulator = 0;
        m_FpsNextPeriod += fpsMeasurePeriod;
    }
    if (label) label->SetText(DisplayText());
}

std::string ShowFPS::DisplayText() const { return engine::Format::Template(display, m_CurrentFps); }
