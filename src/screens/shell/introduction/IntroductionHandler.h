#pragma once

#include "engine/core/ComponentT.h"

namespace engine::ui {
class Button;
}

namespace MainApplication {

// The menu of the scene "Introduction": the dementia introduction page and the AD8 questionnaire.
class IntroductionHandler : public engine::ComponentT<IntroductionHandler> {
public:
    engine::ui::Button* buttonDementiaIntroduction = nullptr;
    engine::ui::Button* buttonAD8ScreeningScale = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

    void OnButtonDementiaIntroductionClicked();
    void OnButtonAD8ScreeningScaleClicked();

private:
    void Open(const char* sceneName);

    bool leaving_ = false;
};

} // namespace MainApplication
