/*
 * Receives a finished session's asset as a result scene would, keeps the pointer and shows two of
 * its values as text, with Build making the canvas that holds it all.
 */
#include "support/TrainingResultProbe.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace support {

void TrainingResultProbe::InjectGameData(GameDataScriptableObject* gameData) {
    gameData_ = gameData;
    // Counted before the null check, so a hand-off of null is still visible to a test; it clears
    // the stored pointer but leaves the texts as they were.
    ++injections;
    if (!gameData) return;
    if (txt_ansLevel) txt_ansLevel->SetText(gameData->GetAnsLevelCombineString());
    if (txt_answerCount) txt_answerCount->SetText(std::to_string(gameData->GetTotalTopicCount()));
}

void TrainingResultProbe::Build(engine::Scene& scene) {
    auto& canvas = engine::ui::MakeCanvas(scene, "Canvas");
    auto& probe = canvas.gameObject().AddComponent<TrainingResultProbe>();
    probe.txt_ansLevel = &engine::ui::MakeText(canvas, "txt_ansLevel", "", {100, 100, 1800, 200});
    probe.txt_answerCount = &engine::ui::MakeText(canvas, "txt_answerCount", "", {100, 400, 1800, 200});
}

} // namespace support
