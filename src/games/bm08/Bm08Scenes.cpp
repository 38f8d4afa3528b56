/*
 * Builds the BM08 game scene and its guide scene object by object and hands the finished parts to
 * the components that run them. Both scenes get their chests from MakeRow, which adds the swap
 * clips and a callback for the clips' end event; the game passes that event to its effect handler,
 * the guide to its manager. The game also lays a tap button over each rest position. One index
 * stands for the same chest in the row, the buttons and the prompts, so these lists are filled in
 * the same order.
 */
#include "games/bm08/Bm08Scenes.h"

#include "framework/games/GameSceneFrame.h"
#include "framework/games/GameSceneWiring.h"
#include "framework/games/GameTheme.h"
#include "framework/games/GuideSceneLayout.h"
#include "games/bm08/Bm08GameEffectHandler.h"
#include "games/bm08/Bm08GameRuleManager.h"
#include "games/bm08/Bm08GameUIHandler.h"
#include "games/bm08/Bm08GuideManager.h"
#include "games/bm08/Bm08SystemUIHandler.h"
#include "games/bm08/Bm08Texts.h"
#include "games/bm08/TreasureChest.h"
#include "games/bm08/TreasureChestRow.h"

#include "core/GameDataScriptableObject.h"

#include "engine/anim/AnimationEventMethods.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <functional>
#include <string>

namespace Games::BM08 {

using Wiring = Common::GameSceneWiring<Bm08Scenes>;

namespace ui = engine::ui;
using Common::GameTheme;

namespace {

constexpr ui::Color kLid{0.47f, 0.27f, 0.10f, 1};
constexpr ui::Color kBody{0.62f, 0.38f, 0.16f, 1};
constexpr ui::Color kGold{0.98f, 0.80f, 0.22f, 1};
constexpr ui::Color kInside{0.20f, 0.10f, 0.04f, 1};
constexpr ui::Color kGem{0.25f, 0.90f, 1.0f, 1};
constexpr ui::Color kHint{1.0f, 0.92f, 0.35f, 1};
// The low alpha keeps the card a faint hint around the chest rather than a solid panel.
constexpr ui::Color kTapCard{0.97f, 0.95f, 0.91f, 0.30f};

struct ChestSize {
    float w, h;
};
// Rest positions lie 400 apart, so chests 320 wide leave gaps of 80, and their buttons, 50 wider,
// still leave gaps of 30.
constexpr ChestSize kGameChest{320, 260};
constexpr ChestSize kGuideChest{240, 195};

// Shapes take no raycasts, so a tap on a chest's drawing is left to the button that holds it.
ui::Image& Part(ui::UiParent parent, std::string name, ui::Box box, ui::Color color, float radius) {
    auto& image = ui::MakeImage(parent, std::move(name), box, color);
    image.SetCornerRadius(radius);
    image.SetRaycastTarget(false);
    return image;
}

// A closed chest is a body and a lid with a gold lock; open, its lid stands up above a dark inside.
TreasureChest& MakeChest(ui::UiParent parent, std::string name, ChestSize size, float x) {
    auto& rect = ui::MakeRect(parent, std::move(name), ui::Anchor::Center, {x, 0, size.w, size.h});
    auto& chest = rect.gameObject().AddComponent<TreasureChest>();
    // The lid takes 38% of the height: a 320 by 260 chest gets a lid of 98.8 and a body of 161.2.
    // All parts scale from w and h, so the game and the guide share one drawing.
    const float w = size.w, h = size.h, lidH = h * 0.38f;
    Part(rect, "Body", {0, lidH, w, h - lidH}, kBody, w * 0.06f);
    Part(rect, "Band", {w * 0.12f, lidH, w * 0.07f, h - lidH}, kLid, 0);
    Part(rect, "Band2", {w * 0.81f, lidH, w * 0.07f, h - lidH}, kLid, 0);
    // The extra 4 units let the lid overlap the body's top edge, so no seam shows between them.
    chest.lid = &Part(rect, "Lid", {0, 0, w, lidH + 4}, kLid, w * 0.09f);
    chest.lock =
        &Part(rect, "Lock", {w / 2 - w * 0.09f, lidH - h * 0.12f, w * 0.18f, h * 0.26f}, kGold, w * 0.03f);
    chest.inside =
        &Part(rect, "Inside", {w * 0.04f, lidH * 0.35f, w * 0.92f, lidH * 0.75f}, kInside, w * 0.04f);
    // The raised lid is a child of the inside, so SetLook shows and hides both through one object.
    // Its x of -0.04 w cancels the inside's own offset and lines it up with the body.
    Part(chest.inside->gameObject(), "OpenLid", {-w * 0.04f, -lidH * 1.1f, w, lidH * 0.9f}, kLid, w * 0.09f);
    auto& gem = ui::MakeText(rect, "Gem", "◆", {0, -h * 0.45f, w, h * 1.1f}, h * 1.15f);
    gem.SetColor(kGem);
    chest.gem = &gem;
    // Comes after the part pointers are set, because SetLook skips null parts; called earlier, it
    // would leave the inside and the gem showing on a closed chest.
    chest.SetLook(TreasureChestLook::Default);
    return chest;
}

// The animator, the event methods and the row component share one object. The animator only keeps
// the time of a swap; the row itself moves the chests, reading that time in its Update.
TreasureChestRow& MakeRow(ui::UiParent parent, ui::Box box, ChestSize size, float arcHeight,
                          double clipSeconds, std::function<void()> swapEnded) {
    auto& rect = ui::MakeRect(parent, "TreasureChests", ui::Anchor::Center, box);
    auto& object = rect.gameObject();
    auto& row = object.AddComponent<TreasureChestRow>();
    row.arcHeight = arcHeight;
    // Chests are added in slot order, so a chest number from a topic indexes both this list and
    // kRestX.
    for (std::size_t i = 0; i < TreasureChestRow::kRestX.size(); ++i)
        row.treasuresChest.push_back(
            &MakeChest(rect, "TreasureChest" + std::to_string(i), size, TreasureChestRow::kRestX[i]));
    auto& animator = object.AddComponent<engine::Animator>();
    TreasureChestRow::AddSwapStates(animator, static_cast<float>(clipSeconds));
    // The clips name their end event by kEndEvent; registering the callback under the same
    // constant ties the two together.
    object.AddComponent<engine::AnimationEventMethods>().Add(TreasureChestRow::kEndEvent,
                                                             std::move(swapEnded));
    row.anim_treasureChest = &animator;
    return row;
}

// Falls back to the default twice: when there is no game data, and when the asset gives zero or a
// negative length, which could not time a clip.
double SwapClipSeconds(const GameDataScriptableObject* gameData) {
    const double seconds =
        gameData ? gameData->DesignValue("SwapClipSeconds", Bm08Scenes::kDefaultSwapClipSeconds) : 0;
    return seconds > 0 ? seconds : Bm08Scenes::kDefaultSwapClipSeconds;
}

// A pale card under each chest while answering, so the player sees what can be tapped; the hint marker
// glows behind the chest and points at it from above.
void BuildChestButtons(ui::UiParent row, Bm08GameUIHandler& view) {
    // The buttons are children of the row and use the same kRestX, so each one covers its chest at
    // rest. They stay put during a swap, since the row moves only its own chests.
    for (std::size_t i = 0; i < TreasureChestRow::kRestX.size(); ++i) {
        auto& button = ui::MakeButton(row, "btn_treasureChest" + std::to_string(i), "",
                                      {TreasureChestRow::kRestX[i], 0, kGameChest.w + 50, kGameChest.h + 60});
        // Placed again with the centre anchor the row's chests use; the x values are offsets from
        // the row's centre and only match under that anchor.
        ui::Place(*button.gameObject().GetComponent<engine::RectTransform>(), ui::Anchor::Center,
                  {TreasureChestRow::kRestX[i], 0, kGameChest.w + 50, kGameChest.h + 60});
        auto* card = button.gameObject().GetComponent<ui::Image>();
        card->SetColor(kTapCard);
        card->SetCornerRadius(36);
        // The marker stands out 16 units on each side of the button: 370 by 320 grows to 402 by
        // 352. It is made before the chest, so the chest is drawn over it.
        auto& marker = Part(button, "Prompt", {-16, -16, kGameChest.w + 82, kGameChest.h + 92}, kHint, 44);
        auto& arrow = ui::MakeText(marker, "Arrow", "▼", {0, -170, kGameChest.w + 82, 150}, 130);
        arrow.SetColor(kHint);
        view.Prompts.push_back(&marker.gameObject());
        // A second, closed chest belongs to the button itself; it is not in the row's list, so the
        // row's looks and moves do not touch it.
        auto& look = MakeChest(button, "Chest", kGameChest, 0);
        ui::Place(*look.gameObject().GetComponent<engine::RectTransform>(), ui::Anchor::Center,
                  {0, 0, kGameChest.w, kGameChest.h});
        view.treasureChests.push_back(&button);
        // Hidden from the start, so no chest can be tapped until a button is switched on.
        button.gameObject().SetActive(false);
    }
}

} // namespace

void Bm08Scenes::BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                           const Common::AnswerSounds& sounds) {
    auto frame = Common::GameSceneFrame::Build(scene);
    auto& play = *frame.playArea;
    auto& effect = play.AddComponent<Bm08GameEffectHandler>();
    auto& view = play.AddComponent<Bm08GameUIHandler>();

    auto& prompt = ui::MakeText(play, "Text_Prompt", "", {0, 50, 2048, 170}, 76);
    prompt.SetColor(GameTheme::kOnDark);
    view.Text_Prompt = &prompt;

    // The callback holds a reference to the effect handler, which must live as long as the row;
    // the row sits under the same play area.
    auto& row = MakeRow(play, {0, -40, 1760, kGameChest.h}, kGameChest, 180, SwapClipSeconds(gameData),
                        [&effect] { effect.TreasureChestAnimationEvent(); });
    effect.treasuresChest = &row;
    BuildChestButtons(row, view);

    // Half its width is taken off 1024, the middle of the 2048 wide prompt above, so the banner is
    // centred beneath it.
    auto& banner = ui::MakeImage(play, "answerPrompt", {1024 - 150, 1040, 300, 300});
    banner.SetRaycastTarget(false);
    banner.gameObject().SetActive(false);
    effect.answerPrompt = &banner;
    effect.correct = {"game_correct", {1, 1, 1, 1}};
    effect.fault = {"game_fault", {1, 1, 1, 1}};

    // The rule manager is added once the view and the effect handler are complete, and then gets
    // pointers to both.
    auto& manager = Wiring::AddBarAndRuleManager<Bm08SystemUIHandler, Bm08GameRuleManager>(frame, scene,
                                                                                           gameData, &sounds);
    manager.bm08GameUIHandler = &view;
    manager.bm08GameEffectHandler = &effect;
}

void Bm08Scenes::BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData) {
    auto layout = Wiring::GuideWithSliders(scene);
    auto& manager = Wiring::AddGuideManager<Bm08GuideManager>(layout, scene, gameData);
    auto& content = *layout.introductionContent;
    // The guide's clips run half as long again as the game's: the default 0.4 seconds becomes 0.6,
    // which is easier to follow.
    auto& row =
        MakeRow(content, {0, 60, 1660, kGuideChest.h}, kGuideChest, 110, SwapClipSeconds(gameData) * 1.5,
                [&manager] { manager.TreasureChestAnimationEvent(); });
    manager.treasureChests = &row;
    auto& tick =
        ui::MakeImage(content, "go_Correct", {1660 / 2 - 75, 0, 150, 150}, {1, 1, 1, 1}, "game_correct");
    tick.SetRaycastTarget(false);
    // Starts hidden; the guide manager gets the object itself, so it can switch the tick on and
    // off.
    tick.gameObject().SetActive(false);
    manager.go_Correct = &tick.gameObject();
}

} // namespace Games::BM08
