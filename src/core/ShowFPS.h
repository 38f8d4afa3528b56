#pragma once

#include "core/DontDestroyOnLoadController.h"

#include <string>

namespace engine::ui {
class Text;
}

// A frame-rate overlay: frames counted over half a second of real time, shown as "{0} FPS".
class ShowFPS : public DontDestroyOnLoadController<ShowFPS> {
public:
    static constexpr float fpsMeasurePeriod = 0.5f;
    static constexpr const char* display = "{0} FPS";

    // The label it writes; 300 x 300 at (50, 50), font size 50, centred, when built by the app.
    engine::ui::Text* label = nullptr;

    void Start() override;
    void Update() override;

    [[nodiscard]] int CurrentFps() const { return m_CurrentFps; }
    [[nodiscard]] std::string DisplayText() const;

private:
    int m_FpsAccumulator = 0;
    double m_FpsNextPeriod = 0.0;
    int m_CurrentFps = 0;
};
