/*
 * Puts the waiting screen together as a tree: a canvas holds the shade, the shade holds the mark,
 * and the mark holds the indicator and the text. Register hands Build to the engine's scene
 * registry under kName, so it has to run before the scene is first loaded by that name.
 */
#include "services/backend/NetworkProcessingScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTheme.h"

namespace Common {

void NetworkProcessingScene::Build(engine::Scene& scene) {
    auto& canvas = engine::ui::MakeCanvas(scene, "NetworkProcessingCanvas", kSortingOrder);
    auto& shade =
        engine::ui::MakePanel(canvas, "Shade", engine::ui::Anchor::Stretch, engine::ui::UiTheme::kOverlay);
    // A moving mark and a word in the middle, so the dimmed screen reads as "wait", not as a frozen app.
    auto& mark = engine::ui::MakePanel(shade, "BusyMark", engine::ui::Box{724, 548, 600, 440},
                                       engine::ui::UiTheme::kPanel);
    // Boxes here are relative to the mark: 210 + 180 + 210 = 600 centres the indicator across its
    // width.
    engine::ui::MakeBusyIndicator(mark, "Indicator", {210, 50, 180, 180});
    auto& text = engine::ui::MakeText(mark, "Text_Processing", "", {20, 270, 560, 120},
                                      engine::ui::UiTheme::kTitleTextSize);
    // The text is created empty because this component fills in the localized word.
    auto& localized = text.gameObject().AddComponent<engine::LocalizeStringEvent>();
    localized.SetTargetText(&text);
    localized.SetStringReference({kTable, kTextEntry});
}

void NetworkProcessingScene::Register() {
    engine::SceneRegistry::Register(kName, Build);
}

} // namespace Common
