/*
 * Builds the objects that a game scene starts from and hands them to the two components that drive
 * them. Build creates the canvas, play area, system bar and pause panel, and keeps raw pointers to
 * the parts needed later. AttachSystemBar then gives the bar's handler its buttons, texts and
 * panel, and Connect points the rule manager at the bar object and at the components on its own
 * object. Both rely on pointers that Build filled in, and Connect also on the components that
 * MakeRuleManagerObject adds.
 */
#include "framework/games/GameSceneFrame.h"

#include "framework/games/GameRuleManager.h"
#include "framework/games/GameSystemUIHandler.h"
#include "framework/games/GameText.h"
#include "framework/games/GameTheme.h"

#include "services/scenes/BackButtonEvent.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace Games::Common {

namespace ui = engine::ui;

namespace {

// Width that the bar is laid out in; the pause button's position is counted back from it, while
// the other parts of the bar have fixed offsets from the left.
constexpr float kScreenWidth = 2048;
constexpr float kBarButtonWidth = 300;
constexpr float kBarButtonHeight = 120;
constexpr float kBarMargin = 32;
constexpr const char* kCountdownBeforeStart = "--:--";

// Centres the button vertically in the bar, so the caller chooses only x. The label is created
// empty because its text comes from the string table under entry.
ui::Button& MakeBarButton(ui::UiParent parent, std::string name, float x, ui::Color color,
                          const char* entry) {
    auto& button = ui::MakeButton(
        parent, std::move(name), "",
        {x, (GameTheme::kBarHeight - kBarButtonHeight) / 2, kBarButtonWidth, kBarButtonHeight});
    button.gameObject().GetComponent<ui::Image>()->SetColor(color);
    kGameText.LocalizeLabel(button, entry);
    return button;
}

ui::Text& MakeBarLabel(ui::UiParent parent, std::string name, ui::Box box, ui::TextAnchor alignment) {
    auto& text = ui::MakeText(parent, std::move(name), "", box, GameTheme::kBarTextSize, alignment);
    text.SetColor(GameTheme::kOnDark);
    text.SetBold(true);
    // Keeps score and time on one line, whatever the length of the text.
    text.SetWrap(false);
    return text;
}

} // namespace

GameSceneFrame GameSceneFrame::Build(engine::Scene& scene) {
    GameSceneFrame frame;
    frame.canvas = &ui::MakeCanvas(scene, "Canvas");
    // Decoration only, so it must not take taps.
    ui::MakePanel(*frame.canvas, "Background", ui::Anchor::Stretch, GameTheme::kBackground)
        .SetRaycastTarget(false);

    auto& playArea = ui::MakeRect(*frame.canvas, "PlayArea", ui::Anchor::Stretch);
    // Leaves a strip of the bar's height free at the top, so the board never lies under the bar.
    ui::Stretch(playArea, {0, GameTheme::kBarHeight, 0, 0});
    frame.playArea = &playArea.gameObject();

    auto& bar = ui::MakePanel(*frame.canvas, "SystemBar", ui::Anchor::Stretch, GameTheme::kBar);
    ui::Place(*bar.rectTransform(), ui::Anchor::Top, {0, 0, kScreenWidth, GameTheme::kBarHeight});
    frame.systemBar = &bar.gameObject();
    frame.frontPageButton_ =
        &MakeBarButton(bar, "btn_fontPage", kBarMargin, GameTheme::kQuiet, "KEY_FRONT_PAGE").gameObject();
    auto& scoreLabel = MakeBarLabel(bar, "txt_scoreLabel", {380, 0, 280, GameTheme::kBarHeight},
                                    ui::TextAnchor::MiddleRight);
    kGameText.Localize(scoreLabel, "KEY_SCORE");
    frame.scoreText_ = &MakeBarLabel(bar, "txt_totalFraction", {690, 0, 260, GameTheme::kBarHeight},
                                     ui::TextAnchor::MiddleLeft)
                            .gameObject();
    // The bar's handler writes the score only when RefreshFractionUI is called, so the starting
    // value has to be set here.
    frame.scoreText_->GetComponent<ui::Text>()->SetText("0");
    auto& timeLabel =
        MakeBarLabel(bar, "txt_timeLabel", {960, 0, 380, GameTheme::kBarHeight}, ui::TextAnchor::MiddleRight);
    kGameText.Localize(timeLabel, "KEY_TIME_LEFT");
    frame.countdownText_ = &MakeBarLabel(bar, "txt_countdownTimer", {1390, 0, 300, GameTheme::kBarHeight},
                                         ui::TextAnchor::MiddleLeft)
                                .gameObject();
    // The bar writes the time from its first tick on; until then the scene shows this.
    frame.countdownText_->GetComponent<ui::Text>()->SetText(kCountdownBeforeStart);
    // Right-aligned by hand: 2048 - 32 - 300 puts the left edge at 1716. The countdown text ends
    // at 1390 + 300 = 1690, so widening either one uses up the 26 units between them.
    frame.pauseButton_ = &MakeBarButton(bar, "btn_pause", kScreenWidth - kBarMargin - kBarButtonWidth,
                                        GameTheme::kAction, "KEY_PAUSE")
                              .gameObject();

    // Over the play area only, so the front page stays within reach while paused.
    auto& panel = ui::MakePanel(*frame.canvas, "grp_pausePanel", ui::Anchor::Stretch, GameTheme::kOverlay);
    ui::Stretch(*panel.rectTransform(), {0, GameTheme::kBarHeight, 0, 0});
    auto& card = ui::MakePanel(panel, "Card", ui::Anchor::Center, GameTheme::kCard);
    ui::Place(*card.rectTransform(), ui::Anchor::Center, {0, 0, 900, 560});
    card.SetCornerRadius(40);
    auto& pausedTitle = ui::MakeText(card, "txt_paused", "", {0, 70, 900, 140}, GameTheme::kTitleSize);
    pausedTitle.SetColor(GameTheme::kOnCard);
    pausedTitle.SetBold(true);
    kGameText.Localize(pausedTitle, "KEY_PAUSED");
    // Centred in the 900-wide card: 200 + 500 leaves 200 on the right.
    auto& resume = ui::MakeButton(card, "btn_continue", "", {200, 300, 500, 180});
    resume.gameObject().GetComponent<ui::Image>()->SetColor(GameTheme::kStart);
    kGameText.LocalizeLabel(resume, "KEY_CONTINUE");
    frame.continueButton_ = &resume.gameObject();
    frame.pausePanel_ = &panel.gameObject();
    // Starts hidden, since the handler switches the panel only when pause or continue is pressed.
    panel.gameObject().SetActive(false);
    return frame;
}

// Must run before the bar is enabled: its OnEnable subscribes to the buttons set by then and skips
// null ones.
void GameSceneFrame::AttachSystemBar(System::GameSystemUIHandler& bar) const {
    bar.grp_pausePanel = pausePanel_;
    bar.btn_pause = pauseButton_->GetComponent<ui::Button>();
    bar.btn_continue = continueButton_->GetComponent<ui::Button>();
    bar.btn_fontPage = frontPageButton_->GetComponent<ui::Button>();
    bar.txt_totalFraction = scoreText_->GetComponent<ui::Text>();
    bar.txt_countdownTimer = countdownText_->GetComponent<ui::Text>();
}

// Both components go on before the rule manager joins this object, so Connect can find them there.
engine::GameObject& GameSceneFrame::MakeRuleManagerObject(engine::Scene& scene, std::string name) {
    auto& object = scene.CreateRoot(std::move(name));
    object.AddComponent<::Common::ButtonEvents::BackButtonEvent>();
    object.AddComponent<engine::AudioSource>();
    return object;
}

void GameSceneFrame::Connect(GameRuleManager& manager) const {
    // Takes the bar's object, not its handler; the manager looks the handler up on each read.
    manager.gameSystemUIHandler = systemBar;
    manager.backButtonEvent = manager.gameObject().GetComponent<::Common::ButtonEvents::BackButtonEvent>();
    manager.audioSourceEffect = manager.gameObject().GetComponent<engine::AudioSource>();
}

} // namespace Games::Common
