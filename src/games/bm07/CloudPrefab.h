#pragma once

#include "framework/games/Picture.h"
#include "games/bm07/CloudData.h"

#include "engine/core/Component.h"

#include <functional>

namespace engine {
class Animator;
namespace ui {
class Button;
class CanvasGroup;
class Image;
} // namespace ui
} // namespace engine

namespace Games::BM07 {

// One cloud of the pool. "Default" leaves it invisible and untappable; "Appear" shows it with its
// button off until answering opens; a tap shows the right or wrong mark on it.
class CloudPrefab : public engine::Component {
public:
    static constexpr const char* kDefault = "Default";
    static constexpr const char* kAppear = "Appear";
    static constexpr const char* kPrompt = "Prompt";
    static constexpr const char* kFade = "Fade";
    static constexpr const char* kWhite = "White";

    CloudData cloudData;
    engine::Animator* animator = nullptr;
    engine::ui::Button* btn_cloud = nullptr;
    engine::ui::Image* resultPrompt = nullptr;
    Common::Picture correct;
    Common::Picture fault;
    // Fades the cloud and keeps taps off it while hidden.
    engine::ui::CanvasGroup* canvasGroup = nullptr;

    void Initialize(std::function<void()> onTap);
    // Stores the cloud and moves there.
    void FreshTopic(const CloudData& data);
    void PlayAppearAnimation(int normalizedTime);
    void PlayPromptAnimation();
    void ShowAnswer(bool isCorrect);
    void SetCloudDefault();
    void SwitchButtonFeature(bool enable);

    [[nodiscard]] bool isShown() const { return shown_; }

private:
    void Play(const char* state, float normalizedTime = 0);
    void SetShown(bool shown);

    bool shown_ = false;
};

} // namespace Games::BM07
