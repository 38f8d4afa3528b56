#include "backend/NetworkProcessingScene.h"

#include "engine/core/SceneRegistry.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTheme.h"

namespace Common {

void NetworkProcessingScene::Build(engine::Scene& scene) {
    auto& canvas = engine::ui::MakeCanvas(scene, "NetworkProcessingCanvas", kSortingOrder);
    auto& shade = engine::ui::MakePanel(canvas, "Shade", engine::ui::Anchor::Stretch, engine::ui::UiTheme::kOverlay);
    // A busy mark in the middle, so the dimmed screen reads as "wait", not as a frozen app.
    engine::ui::MakePanel(shade, "BusyMark", engine::ui::Box{944, 688, 160, 160}, engine::ui::UiTheme::kPanel);
}

void NetworkProcessingScene::Register() { engine::SceneRegistry::Register(kName, Build); }

} // namespace Common
