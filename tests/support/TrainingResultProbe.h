#pragma once

#include "core/SceneNames.h"
#include "framework/games/ITrainingResult.h"

#include "engine/core/Component.h"

namespace engine {
class Scene;
namespace ui {
class Text;
}
} // namespace engine

namespace support {

// A result scene's stand-in: it takes the finished session's asset and shows what it holds (the
// answers per level and their count), so scripts and tests can read the hand-off.
class TrainingResultProbe : public engine::Component, public Games::Common::ITrainingResult {
public:
    static constexpr const char* kSceneName = SceneNames::kTrainingResult;

    engine::ui::Text* txt_ansLevel = nullptr;
    engine::ui::Text* txt_answerCount = nullptr;
    int injections = 0;

    [[nodiscard]] GameDataScriptableObject* GameData() const override { return gameData_; }
    void InjectGameData(GameDataScriptableObject* gameData) override;

    // A scene with one active probe and its two texts.
    static void Build(engine::Scene& scene);

private:
    GameDataScriptableObject* gameData_ = nullptr;
};

} // namespace support
