/*
 * Builds the game and guide scenes in code. BuildGame puts the effect and view components on the
 * play area, lets BuildSky create the clouds and tower and fill in those components, then hands
 * the results to the rule manager. BuildGuide passes BuildDemonstration to the shared guide
 * wiring. Clouds come from the same MakeCloud in both scenes, and parts that appear during play
 * are created hidden.
 */
#include "games/bm07/Bm07Scenes.h"

#include "framework/games/GameSceneFrame.h"
#include "framework/games/GameSceneWiring.h"
#include "framework/games/GameTheme.h"
#include "framework/games/GuideSceneLayout.h"
#include "games/bm07/Bm07GameEffectHandler.h"
#include "games/bm07/Bm07GameRuleManager.h"
#include "games/bm07/Bm07GameUIHandler.h"
#include "games/bm07/Bm07GuideManager.h"
#include "games/bm07/Bm07SystemUIHandler.h"
#include "games/bm07/CloudPlacement.h"
#include "games/bm07/CloudPrefab.h"
#include "services/kit/SceneText.h"

#include "core/GameDataScriptableObject.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Games::BM07 {

using Wiring = Common::GameSceneWiring<Bm07Scenes>;

namespace ui = engine::ui;
using Common::GameTheme;

namespace {

constexpr const char* kTable = Bm07Scenes::kTable;
constexpr float kPlayWidth = 2048;
constexpr float kPlayHeight = 1536 - GameTheme::kBarHeight;
constexpr float kInstructionHeight = 120;
constexpr float kTowerWidth = 400;
// Equal in size to the effect handler's default slide of -230, so one slide lowers the tower by
// exactly one floor.
constexpr float kFloorPitch = 230;
constexpr float kFloorWidth = 300;
constexpr float kGroundHeight = 40;
// The diagonal is about 288.4, just under the spacing of 290, which is why that distance rules out
// overlap in every direction.
constexpr engine::Vector2 kCloudSize{240, 160};
// Centre to centre: clouds this far apart never overlap, and each keeps a finger's width of sky.
constexpr float kCloudSpacing = 290;
// Applied to size and spacing together: 180 by 120 clouds at 217.5 apart, still more than their
// diagonal of about 216.3.
constexpr float kGuideCloudScale = 0.75f;
constexpr ui::Color kSky{0.42f, 0.66f, 0.90f, 1};
constexpr ui::Color kCloudWhite{1, 1, 1, 1};
constexpr ui::Color kCloudShade{0.86f, 0.90f, 0.96f, 1};
constexpr ui::Color kInk{0.08f, 0.10f, 0.16f, 1};
constexpr ui::Color kGround{0.45f, 0.33f, 0.22f, 1};
constexpr ui::Color kRoof{0.78f, 0.20f, 0.18f, 1};
constexpr ui::Color kWindow{1.0f, 0.90f, 0.55f, 1};
constexpr ui::Color kGold{1.0f, 0.80f, 0.15f, 1};
constexpr ui::Color kFloorColors[] = {{0.93f, 0.62f, 0.35f, 1}, {0.95f, 0.78f, 0.45f, 1}};

// Starts and ends at 0 with flat tangents and peaks at 1 halfway, so a looping tween that uses it
// has no jump at the seam.
engine::AnimationCurve UpAndBack() {
    return engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
}

// The states share alpha and scale. Default, Appear, Fade and White each set both, so they also
// undo a pulse cut short in the middle; Prompt changes scale alone and leaves the cloud's
// visibility as it is.
void AddCloudStates(engine::Animator& animator) {
    using engine::StateTween;
    animator.AddState(CloudPrefab::kDefault, 0.1f)
        .AddTween(StateTween::Alpha(0, 0))
        .AddTween(StateTween::UniformScale(1, 1));
    animator.AddState(CloudPrefab::kAppear, 0.4f)
        .AddTween(StateTween::Alpha(0, 1))
        .AddTween(StateTween::UniformScale(0.5f, 1));
    // Over 0.8 seconds the scale goes from 1 to 1.25 at 0.4 seconds and back to 1.
    animator.AddState(CloudPrefab::kPrompt, 0.8f)
        .Looping()
        .AddTween(StateTween::UniformScale(1, 1.25f).WithCurve(UpAndBack()));
    animator.AddState(CloudPrefab::kFade, 0.4f)
        .AddTween(StateTween::Alpha(1, 0.45f))
        .AddTween(StateTween::UniformScale(1, 1));
    animator.AddState(CloudPrefab::kWhite, 0.3f)
        .AddTween(StateTween::Alpha(1, 1))
        .AddTween(StateTween::UniformScale(1.2f, 1));
}

void MakePuff(ui::UiParent parent, const char* name, ui::Box box, ui::Color color) {
    auto& puff = ui::MakeImage(parent, name, box, color);
    puff.SetShape(ui::Image::Shape::Ellipse);
    // Decoration takes no rays, so a tap on a puff is left to the cloud's button.
    puff.SetRaycastTarget(false);
}

// A cloud of three puffs on a flat base, with room for its mark in the middle.
CloudPrefab& MakeCloud(ui::UiParent sky, std::string name, float scale) {
    const float w = kCloudSize.x * scale, h = kCloudSize.y * scale;
    auto& button = ui::MakeButton(sky, std::move(name), "", {0, 0, w, h});
    // Placed again around the sky's centre, so that the cloud's anchored position counts from
    // there.
    ui::Place(*button.gameObject().GetComponent<engine::RectTransform>(), ui::Anchor::Center, {0, 0, w, h});
    auto& object = button.gameObject();
    // The button's own rectangle is fully transparent; the puffs and the base give the cloud its
    // look.
    object.GetComponent<ui::Image>()->SetColor({1, 1, 1, 0});
    MakePuff(object, "PuffLeft", {0.02f * w, 0.36f * h, 0.42f * w, 0.56f * h}, kCloudShade);
    MakePuff(object, "PuffRight", {0.56f * w, 0.32f * h, 0.42f * w, 0.60f * h}, kCloudShade);
    MakePuff(object, "PuffTop", {0.24f * w, 0.02f * h, 0.52f * w, 0.78f * h}, kCloudWhite);
    auto& base = ui::MakeImage(object, "Base", {0.08f * w, 0.52f * h, 0.84f * w, 0.44f * h}, kCloudWhite);
    base.SetCornerRadius(0.22f * h);
    base.SetRaycastTarget(false);

    auto& cloud = object.AddComponent<CloudPrefab>();
    cloud.btn_cloud = &button;
    cloud.canvasGroup = &object.AddComponent<ui::CanvasGroup>();
    // A new cloud is invisible and blocks no rays until it is shown.
    cloud.canvasGroup->SetAlpha(0);
    cloud.canvasGroup->SetBlocksRaycasts(false);
    cloud.animator = &object.AddComponent<engine::Animator>();
    AddCloudStates(*cloud.animator);
    // At full scale the mark is 99.2 units square at x 70.4 and y 46.4: centred across, and 16
    // units below the middle so that it sits over the base.
    const float mark = 0.62f * h;
    auto& prompt =
        ui::MakeImage(object, "resultPrompt", {(w - mark) / 2, (h - mark) / 2 + 0.1f * h, mark, mark});
    prompt.SetRaycastTarget(false);
    prompt.gameObject().SetActive(false);
    cloud.resultPrompt = &prompt;
    cloud.correct = {"game_correct", {1, 1, 1, 1}};
    cloud.fault = {"game_fault", {1, 1, 1, 1}};
    return cloud;
}

engine::RectTransform& MakeSky(ui::UiParent parent, ui::Box box) {
    auto& sky = ui::MakePanel(parent, "Sky", box, kSky);
    sky.SetRaycastTarget(false);
    return *sky.gameObject().GetComponent<engine::RectTransform>();
}

// Without game data the default count is used.
int FloorCountOf(const GameDataScriptableObject* gameData) {
    const double floors = gameData ? gameData->DesignValue("buildingFloors", Bm07Scenes::kDefaultFloors)
                                   : Bm07Scenes::kDefaultFloors;
    // The fraction is dropped before the limits apply, so 4.9 gives 4 and 0.5 gives 1. At least
    // one floor means the tower can be finished.
    return std::clamp(static_cast<int>(floors), 1, 30);
}

engine::GameObject& MakeFloor(ui::UiParent building, int index, float buildingHeight) {
    // Floors are counted from the bottom while y grows downwards. With 5 floors the building is
    // 1270 high, floor 1 starts at y 1040 and floor 5 at y 120.
    const float y = buildingHeight - static_cast<float>(index + 1) * kFloorPitch;
    auto& floor = ui::MakeImage(building, "Floor" + std::to_string(index + 1),
                                {(kTowerWidth - kFloorWidth) / 2, y, kFloorWidth, kFloorPitch - 16},
                                kFloorColors[index % 2]);
    floor.SetCornerRadius(12);
    floor.SetRaycastTarget(false);
    for (int w = 0; w < 3; ++w) {
        // Windows start at 30, 120 and 210; the last ends at 270, which leaves the same margin of
        // 30 on both sides of the 300-wide floor.
        auto& window = ui::MakeImage(floor, "Window", {30 + static_cast<float>(w) * 90, 40, 60, 80}, kWindow);
        window.SetRaycastTarget(false);
    }
    auto& number = ui::MakeText(floor, "txt_floor", std::to_string(index + 1), {0, 130, kFloorWidth, 80}, 56);
    number.SetColor(kInk);
    number.SetBold(true);
    // Hidden until DisplayFloors reaches this index.
    floor.gameObject().SetActive(false);
    return floor.gameObject();
}

engine::GameObject& MakeRoof(ui::UiParent building, int onFloor, float buildingHeight) {
    // Resting on the floor's top edge.
    const float y = buildingHeight - static_cast<float>(onFloor + 1) * kFloorPitch - 90;
    auto& roof =
        ui::MakeImage(building, "Roof" + std::to_string(onFloor + 1), {10, y, kTowerWidth - 20, 100}, kRoof);
    roof.SetCornerRadius(50);
    roof.SetRaycastTarget(false);
    roof.gameObject().SetActive(false);
    return roof.gameObject();
}

engine::RectTransform& BuildTower(engine::GameObject& playArea, Bm07GameEffectHandler& effect, int floors) {
    auto& column =
        ui::MakeRect(playArea, "TowerColumn", {kPlayWidth - kTowerWidth, 0, kTowerWidth, kPlayHeight});
    // Clips the building to the column, so floors that slide out of it disappear.
    column.gameObject().AddComponent<ui::RectMask2D>();
    ui::MakeImage(column, "Ground", {0, kPlayHeight - kGroundHeight, kTowerWidth, kGroundHeight}, kGround)
        .SetRaycastTarget(false);
    // The extra 120 units leave room above the highest floor.
    const float height = static_cast<float>(floors) * kFloorPitch + 120;
    // Floors and roofs are children of this rectangle, so the slide moves the whole tower by
    // moving it alone, while the ground stays put in the column.
    auto& building =
        ui::MakeRect(column, "building", ui::Anchor::Bottom, {0, -kGroundHeight, kTowerWidth, height});
    // Pushed from the bottom up, because DisplayFloors shows the first entries of the list.
    for (int i = 0; i < floors; ++i)
        effect.building_floors.push_back(&MakeFloor(building, i, height));
    // Entry i is the roof for a tower of i + 1 floors, the order DisplayTop relies on.
    for (int i = 0; i < 3; ++i)
        effect.building_tops.push_back(&MakeRoof(building, i, height));
    effect.building = &building;
    return column;
}

engine::GameObject& MakeFinishEffect(ui::UiParent parent) {
    auto& card = ui::MakePanel(parent, "buildingFinishEffect",
                               {(kPlayWidth - kTowerWidth) / 2 - 520, 760, 1040, 260}, kGold);
    card.SetCornerRadius(60);
    card.SetRaycastTarget(false);
    auto& text = ui::MakeText(card, "txt_towerFinished", "", {20, 0, 1000, 260}, GameTheme::kTitleSize);
    text.SetColor(kInk);
    text.SetBold(true);
    Kit::SceneText::Bind(text, {kTable, "KEY_TOWER_FINISHED"});
    // Stays hidden until PlayBuildingFinishEffect.
    card.gameObject().SetActive(false);
    return card.gameObject();
}

engine::RectTransform& MakeInstruction(ui::UiParent parent, float width) {
    auto& strip =
        ui::MakePanel(parent, "Instruction", {0, 0, width, kInstructionHeight}, {0.07f, 0.11f, 0.18f, 0.55f});
    strip.SetRaycastTarget(false);
    auto& text = ui::MakeText(strip, "txt_instruction", "", {30, 0, width - 60, kInstructionHeight},
                              GameTheme::kBodySize);
    text.SetColor(GameTheme::kOnDark);
    text.SetBold(true);
    Kit::SceneText::Bind(text, {kTable, "KEY_INSTRUCTION"});
    return *strip.gameObject().GetComponent<engine::RectTransform>();
}

// The sky with its clouds, the instruction and the tower; what the rule manager needs of it.
struct Sky {
    // Holds a pointer to the sky's rectangle, so it is of use only while that object lives.
    CloudPlacement placement;
    std::vector<engine::RectTransform*> limitRanges;
};

Sky BuildSky(engine::GameObject& playArea, Bm07GameUIHandler& view, Bm07GameEffectHandler& effect,
             int floors) {
    Sky built;
    auto& sky = MakeSky(playArea, {0, 0, kPlayWidth, kPlayHeight});
    // The sky spans the full play width, so the instruction strip and the tower column are both
    // listed as ranges that limit where clouds may go.
    built.limitRanges.push_back(&MakeInstruction(sky, kPlayWidth - kTowerWidth));
    built.limitRanges.push_back(&BuildTower(playArea, effect, floors));
    // List order matters: a cloud's position here is the index that its tap reports and that a
    // topic names.
    for (int i = 0; i < Bm07Scenes::kCloudPool; ++i)
        view.cloudPrefabList.push_back(&MakeCloud(sky, "Cloud" + std::to_string(i + 1), 1));
    built.placement = {&sky, kCloudSize, kCloudSpacing};
    // Centred over the same middle as the finish card: 824 - 160 = 664.
    auto& banner =
        ui::MakeImage(playArea, "answerPrompt", {(kPlayWidth - kTowerWidth) / 2 - 160, 360, 320, 320},
                      {1, 1, 1, 1}, "game_correct");
    banner.SetRaycastTarget(false);
    banner.gameObject().SetActive(false);
    effect.answerPrompt = &banner.gameObject();
    effect.buildingFinishEffect = &MakeFinishEffect(playArea);
    return built;
}

void BuildDemonstration(engine::GameObject& content, Bm07GuideManager& manager) {
    constexpr float kWidth = 1660, kHeight = 600, kHandSize = 100;
    auto& sky = MakeSky(content, {0, 0, kWidth, kHeight});
    // Keeps clouds high enough for the hand to point at them from below.
    auto& handRoom = ui::MakeRect(sky, "HandRoom", {0, kHeight - 110, kWidth, 110});
    manager.limitRanges.push_back(&handRoom);
    // As many clouds as the demonstration asks MakeTopic for, so each one drawn has an object to
    // show it.
    for (int i = 0; i < Bm07GuideManager::kDemonstrationClouds; ++i) {
        auto& cloud = MakeCloud(sky, "DemoCloud" + std::to_string(i + 1), kGuideCloudScale);
        manager.cloudPrefabPool.push_back(&cloud);
    }
    manager.placement = {&sky, kCloudSize * kGuideCloudScale, kCloudSpacing * kGuideCloudScale};
    auto& hand = ui::MakeImage(sky, "cloudAnswerPrompt", {0, 0, kHandSize, kHandSize}, kGold);
    // Anchored at the centre like the clouds, so a cloud's position can serve directly as the
    // hand's target.
    ui::Place(*hand.gameObject().GetComponent<engine::RectTransform>(), ui::Anchor::Center,
              {0, 0, kHandSize, kHandSize});
    hand.SetShape(ui::Image::Shape::Ellipse);
    hand.SetRaycastTarget(false);
    auto& arrow = ui::MakeText(hand, "Arrow", "▲", {0, 0, kHandSize, kHandSize}, 60);
    arrow.SetColor(kInk);
    manager.cloudAnswerPrompt = hand.gameObject().GetComponent<engine::RectTransform>();
    // Replaces the member's default with a start near the lower left corner of this sky: (-710,
    // -240) from its centre.
    manager.handStart = {-kWidth / 2 + 120, -kHeight / 2 + 60};
}

} // namespace

void Bm07Scenes::BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                           const Common::AnswerSounds& sounds) {
    auto frame = Common::GameSceneFrame::Build(scene);
    // Both components must exist before BuildSky, which fills their lists and pointers.
    auto& effect = frame.playArea->AddComponent<Bm07GameEffectHandler>();
    auto& view = frame.playArea->AddComponent<Bm07GameUIHandler>();
    auto sky = BuildSky(*frame.playArea, view, effect, FloorCountOf(gameData));
    auto& manager = Wiring::AddBarAndRuleManager<Bm07SystemUIHandler, Bm07GameRuleManager>(frame, scene,
                                                                                           gameData, &sounds);
    // The rule manager's OnCreate wires the taps and starts the first topic through these members,
    // so they have to be set before it runs.
    manager.bm07GameUIHandler = &view;
    manager.bm07GameEffectHandler = &effect;
    manager.cloudPlacement = sky.placement;
    manager.limitRanges = std::move(sky.limitRanges);
}

void Bm07Scenes::BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData) {
    Wiring::BuildGuide<Bm07GuideManager>(scene, gameData, BuildDemonstration);
}

} // namespace Games::BM07
