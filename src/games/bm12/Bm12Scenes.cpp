/*
 * Builds BM12's game scene and its guide from code. The play area is split into five equal
 * columns, one per bowl position, with three rows of medicine renderers above the bowls. The
 * builders append each renderer, trigger and animator to the lists of MedicineDropHandler or
 * BowlHandler, which later look them up by position, so the order of appending matters. The wiring
 * joins both handlers to the rule manager, while the guide gets a star board and a fixed picture
 * of one round.
 */
#include "games/bm12/Bm12Scenes.h"

#include "framework/games/GameSceneFrame.h"
#include "framework/games/GameSceneWiring.h"
#include "framework/games/GameTheme.h"
#include "framework/games/GuideSceneLayout.h"
#include "games/bm12/Bm12GameRuleManager.h"
#include "games/bm12/Bm12GuideManager.h"
#include "games/bm12/Bm12Palette.h"
#include "games/bm12/Bm12SystemUIHandler.h"
#include "games/bm12/BowlHandler.h"
#include "games/bm12/BowlPosition.h"
#include "games/bm12/MedicineDropHandler.h"
#include "services/kit/SceneText.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerClickTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace Games::BM12 {

using Wiring = Common::GameSceneWiring<Bm12Scenes>;

namespace ui = engine::ui;
using Common::GameTheme;

namespace {

constexpr const char* kTable = Bm12Scenes::kTable;
constexpr float kScreenWidth = 2048;
constexpr float kColumn = kScreenWidth / kBowlCount;
constexpr float kMedicineSide = 180;
// Top to bottom, 240 apart: medicines 180 high leave gaps of 60, and the last row ends at 810,
// above the bowls at 930.
constexpr float kRowTops[] = {150, 390, 630};
constexpr float kBowlTop = 930;
constexpr float kBowlWidth = 330;
constexpr float kBowlHeight = 240;
constexpr ui::Color kLight{1.0f, 0.90f, 0.35f, 1};
constexpr ui::Color kLane{1, 1, 1, 0.05f};
constexpr ui::Color kTargetBand{1, 1, 1, 0.12f};

// Centres an item of the given width in its column. Columns are 2048 / 5 = 409.6 wide, so position
// 2 with width 180 gives 819.2 + 114.8 = 934.
float ColumnLeft(int position, float width) {
    return kColumn * static_cast<float>(position) + (kColumn - width) / 2;
}

// For decoration: with raycasts off, a light or rim that overlaps a bowl doesn't take the bowl's
// tap. The bowl itself is made with MakeImage instead, as it has to receive clicks.
ui::Image& MakeShape(ui::UiParent parent, std::string name, ui::Box box, ui::Color color) {
    auto& image = ui::MakeImage(parent, std::move(name), box, color);
    image.SetRaycastTarget(false);
    return image;
}

// An animator whose first state, "Default", keeps its object invisible.
engine::Animator& MakeHiddenAnimator(engine::GameObject& object) {
    auto& animator = object.AddComponent<engine::Animator>();
    // Added before the caller's visible state, because the first state is the one that hides the
    // object at the start. StopPromptHandAnimation also returns a hand to it.
    animator.AddState(BowlHandler::kDefault, 0.1f).AddTween(engine::StateTween::Alpha(0, 0));
    return animator;
}

// Creates 15 renderers, one per row and position, and hands over the picture lists. Which
// renderers show is decided later by the handler's ShowOnly.
void BuildRows(engine::GameObject& playArea, MedicineDropHandler& rows) {
    for (int position = 0; position < kBowlCount; ++position)
        MakeShape(playArea, "Lane" + std::to_string(position + 1), {ColumnLeft(position, 260), 130, 260, 740},
                  kLane)
            .SetCornerRadius(40);
    // The row that counts stands out.
    MakeShape(playArea, "TargetRow", {40, kRowTops[2] - 25, kScreenWidth - 80, kMedicineSide + 50},
              kTargetBand)
        .SetCornerRadius(40);

    // Both arrays run in step with kRowTops, so index 2 is the target row in all three.
    MedicineDropHandler::Renderers* lists[] = {&rows.lt_firstRow, &rows.lt_secondRow, &rows.lt_thirdRow};
    const char* names[] = {"lt_firstRow", "lt_secondRow", "lt_thirdRow"};
    for (int row = 0; row < 3; ++row) {
        auto& holder = ui::MakeRect(playArea, names[row], ui::Anchor::Stretch).gameObject();
        for (int position = 0; position < kBowlCount; ++position) {
            auto& medicine =
                MakeShape(holder, "Medicine" + std::to_string(position + 1),
                          {ColumnLeft(position, kMedicineSide), kRowTops[row], kMedicineSide, kMedicineSide},
                          {1, 1, 1, 1});
            // Hidden until InitializeMedicinePosition turns on one renderer per row.
            medicine.gameObject().SetActive(false);
            // Appended in position order, since ShowOnly compares the list index with the
            // medicine's pos.
            lists[row]->push_back(&medicine);
        }
    }
    // Each argument must match the list's place in PictureLists(): a medicine at position 3 takes
    // its picture from forthRowMedicineSprites.
    rows.firstRowMedicineSprites = Bm12Palette::MedicinesAt(0);
    rows.secondRowMedicineSprites = Bm12Palette::MedicinesAt(1);
    rows.thirdRowMedicineSprites = Bm12Palette::MedicinesAt(2);
    rows.forthRowMedicineSprites = Bm12Palette::MedicinesAt(3);
    rows.fifthRowMedicineSprites = Bm12Palette::MedicinesAt(4);
}

// Each pass appends one entry to each of the handler's five lists, so a single index reaches a
// bowl together with its light, points and hand. Leaving an entry out would shift the effects of
// the bowls after it.
void BuildBowls(engine::GameObject& playArea, BowlHandler& bowls) {
    for (const BowlPosition position : kAllBowlPositions) {
        const int i = BowlIndex(position);
        const std::string name = BowlPositionName(position);
        const float left = ColumnLeft(i, kBowlWidth);

        // Reaches 50 beyond the bowl on every side.
        auto& light = MakeShape(playArea, "BowlLight" + name,
                                {left - 50, kBowlTop - 50, kBowlWidth + 100, kBowlHeight + 100}, kLight);
        light.SetShape(ui::Image::Shape::Ellipse);
        auto& lightAnimator = MakeHiddenAnimator(light.gameObject());
        // Fades from full to nothing, so the light ends hidden without a call to stop it.
        lightAnimator.AddState(BowlHandler::kBowlLightFade, 0.6f).AddTween(engine::StateTween::Alpha(1, 0));
        bowls.Anim_bowlLights.push_back(&lightAnimator);

        auto& bowl = ui::MakeImage(playArea, "Bowl" + name, {left, kBowlTop, kBowlWidth, kBowlHeight});
        Bm12Palette::Bowl().ApplyTo(bowl);
        // A child of the bowl, placed relative to it: 10 wider at each side and starting 20 above
        // its top edge.
        auto& rim = MakeShape(bowl, "Rim", {-10, -20, kBowlWidth + 20, 80}, {1, 1, 1, 1});
        Bm12Palette::BowlRim().ApplyTo(rim);
        bowls.bowls.push_back(&bowl.gameObject().AddComponent<ui::PointerClickTrigger>());

        // Empty until SetAddScore writes the points.
        auto& points = ui::MakeText(playArea, "AdditionFraction" + name, "",
                                    {left - 40, kBowlTop - 110, kBowlWidth + 80, 110}, 96);
        points.SetColor({1.0f, 0.84f, 0.25f, 1});
        points.SetBold(true);
        points.SetRaycastTarget(false);
        auto& pointsAnimator = MakeHiddenAnimator(points.gameObject());
        pointsAnimator.AddState(BowlHandler::kAdditionFractionFade, 0.8f)
            .AddTween(engine::StateTween::Alpha(1, 0))
            .AddTween(engine::StateTween::UniformScale(1, 1.3f));
        bowls.Anim_additionFractions.push_back(&pointsAnimator);
        bowls.txt_additionFractions.push_back(&points);

        // The hint: an arrow under the bowl, pointing up at it.
        auto& hand = MakeShape(playArea, "PromptHand" + name,
                               {ColumnLeft(i, 150), kBowlTop + kBowlHeight + 20, 150, 150}, kLight);
        hand.SetSprite("ui_triangle");
        auto& handAnimator = MakeHiddenAnimator(hand.gameObject());
        // Loops until StopPromptHandAnimation plays Default. The constant alpha of 1 is needed
        // because Default has set the alpha to 0.
        handAnimator.AddState(BowlHandler::kPromptHandMove, 0.8f)
            .Looping()
            .AddTween(engine::StateTween::Alpha(1, 1))
            .AddTween(engine::StateTween::UniformScale(0.85f, 1.15f));
        bowls.Anim_promptHands.push_back(&handAnimator);
    }
}

// Uses a scale of its own: columns are 1660 / 5 = 332 wide, medicines 90 and bowls 200.
void BuildIntroductionExample(engine::GameObject& content) {
    // Three rows over five small bowls; the lowest medicine stands over the third bowl.
    constexpr float column = 1660.0f / kBowlCount;
    constexpr int example[] = {1, 4, 2};
    for (int row = 0; row < 3; ++row) {
        const int position = example[row];
        auto& medicine = MakeShape(content, "ExampleMedicine" + std::to_string(row + 1),
                                   {column * static_cast<float>(position) + (column - 90) / 2,
                                    10 + 100.0f * static_cast<float>(row), 90, 90},
                                   {1, 1, 1, 1});
        // front() needs a filled list, which MedicinesAt gives only for positions 0 to 4; the
        // values in example must stay in that range.
        Bm12Palette::MedicinesAt(position).front().ApplyTo(medicine);
    }
    for (int position = 0; position < kBowlCount; ++position) {
        const float left = column * static_cast<float>(position) + (column - 200) / 2;
        // The last entry is the target row. Its value 2 puts the bowl at 730 to 930 and the glow
        // at 710 to 950.
        if (position == example[2]) {
            auto& glow = MakeShape(content, "ExampleHint", {left - 20, 300, 240, 150}, kLight);
            glow.SetShape(ui::Image::Shape::Ellipse);
        }
        auto& bowl = MakeShape(content, "ExampleBowl" + std::to_string(position + 1), {left, 320, 200, 110},
                               {1, 1, 1, 1});
        Bm12Palette::Bowl().ApplyTo(bowl);
        bowl.SetCornerRadius(50);
    }
    auto& caption =
        ui::MakeText(content, "txt_exampleCaption", "", {0, 460, 1660, 130}, GameTheme::kBodySize);
    caption.SetColor(GameTheme::kOnCard);
    Kit::SceneText::Bind(caption, {kTable, "KEY_EXAMPLE_CAPTION"});
}

// The text takes the strip from 20 to 110, above the lanes, which start at 130.
void BuildInstruction(engine::GameObject& playArea) {
    auto& instruction =
        ui::MakeText(playArea, "txt_instruction", "", {0, 20, kScreenWidth, 90}, GameTheme::kBodySize);
    instruction.SetColor(GameTheme::kOnDark);
    Kit::SceneText::Bind(instruction, {kTable, "KEY_INSTRUCTION"});
}

} // namespace

void Bm12Scenes::BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                           const Common::AnswerSounds& sounds) {
    // The instruction belongs to neither handler, so it is built along with the rows.
    const auto buildRows = [](engine::GameObject& playArea, MedicineDropHandler& rows) {
        BuildInstruction(playArea);
        BuildRows(playArea, rows);
    };
    auto& manager = Wiring::BuildGame<Bm12SystemUIHandler>(
        scene, gameData, nullptr, &Bm12GameRuleManager::medicineDropHandler, buildRows,
        &Bm12GameRuleManager::bowlHandler, BuildBowls);
    // Has to follow the wiring, which sets medicineDropHandler. The event fires when the rows have
    // moved, so a wrong tap, which moves nothing, doesn't trigger this sound.
    sounds.BindCorrectTo(manager.medicineDropHandler->OnMedicineDrop, manager);
}

void Bm12Scenes::BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData) {
    auto layout = Wiring::GuideWithStars(scene, kStarsPerAxis, kStarsPerAxis);
    BuildIntroductionExample(*layout.introductionContent);
    Wiring::AddGuideManager<Bm12GuideManager>(layout, scene, gameData);
}

} // namespace Games::BM12
