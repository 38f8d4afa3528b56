#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

namespace MainApplication {

// The menu of the scene "Introduction": the dementia introduction page and the AD8 questionnaire.
class IntroductionHandler : public engine::ComponentT<IntroductionHandler> {
public:
    engine::Ref<engine::ui::Button> buttonDementiaIntroduction;
    engine::Ref<engine::ui::Button> buttonAD8ScreeningScale;

    void OnEnable() override;

    void OnButtonDementiaIntroductionClicked();
    void OnButtonAD8ScreeningScaleClicked();

private:
    void Open(const char* sceneName);

    bool leaving_ = false;
};

} // namespace MainApplication
