/*
 * Opens the shipped tip dialogs from their real assets and checks their texts, their buttons and
 * the mark that keeps a dialog from showing again. A tip asset holds the confirm and close actions
 * and the reference to its dialog scene; Show runs its ShowTip routine to the end and returns the
 * handler found in that scene. Tests then tap through the event system and run a few frames before
 * they expect the scene to be gone. Preferences, language and audio are shared by the whole
 * process, so SetUp and TearDown open and reset them around each test.
 */
#include "services/scenes/CoreServiceScenes.h"
#include "services/scenes/TipConfigureScriptableObject.h"
#include "services/scenes/TipSceneHandler.h"
#include "services/scenes/TipSceneWithToggleHandler.h"

#include "app/AssetDatabase.h"
#include "services/kit/SceneText.h"
#include "services/scenes/AddressableManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/Paths.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/ScratchFolder.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SceneManager;
using engine::StoredPreferences;

// Has no behaviour of its own. It gives the tests a component to start routines on and to name as
// the owner of a dialog's actions.
class Host : public engine::ComponentT<Host> {};

class TipDialogTest : public support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The marks are written to a scratch folder, so the tests do not touch preferences kept
        // elsewhere.
        StoredPreferences::Open(folder / "prefs.json");
        ASSERT_TRUE(engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization"));
        assets = AssetDatabase::Load(engine::Paths::AssetsFolder(), "");
        RegisterCoreServiceScenes(*assets);
        NewScene("Home").CreateRoot("Host").AddComponent<Host>();
        host = SceneManager::FindObjectOfType<Host>();
    }

    void TearDown() override {
        UiFixture::TearDown();
        StoredPreferences::Close();
        engine::Localization::Reset();
        engine::Audio::Reset();
    }

    // The name must be that of a shipped tip, since the result of FindTip is used without a null
    // check.
    TipConfigureScriptableObject& Tip(const char* name) { return *assets->FindTip(name); }

    // Opens the dialog and runs until ShowTip has ended; the dialog's handler, or null when none opened.
    TipSceneHandler* Show(TipConfigureScriptableObject& tip, std::string title = "", std::string message = "",
                          bool hideClose = false) {
        // An empty title or message means that none was given, and the dialog then falls back to
        // its own texts. A null result means that the scene is not loaded once the routine has
        // ended, which is how a marked dialog shows itself.
        auto run = host->StartRoutine(tip.ShowTip(std::move(title), std::move(message), hideClose));
        RunUntil([&] { return !run.isRunning(); });
        auto* scene = SceneManager::GetSceneByName(tip.sceneReference.SceneName());
        return scene ? Common::AddressableManager::FindOnRoots<TipSceneHandler>(*scene) : nullptr;
    }

    // Returns nothing because ASSERT_TRUE needs a void function. A failed tap ends this helper and
    // is recorded, but the calling test carries on.
    void Tap(engine::Component& control) {
        auto result = engine::ui::EventSystem::Tap(control.gameObject());
        ASSERT_TRUE(result.pressed) << result.reason;
    }

    support::ScratchFolder folder;
    std::unique_ptr<AssetDatabase> assets;
    Host* host = nullptr;
};

TEST_F(TipDialogTest, AMarkedDialogNeverOpensAndRunsNoActionUntilTheMarkIsGone) {
    auto& tip = Tip("NotificationTip");
    int actions = 0;
    // Both buttons count into one number, so zero at the end rules out either action running by
    // itself when the dialog is refused.
    tip.OnButtonConfirmClickedEvent.Set(*host, [&] { ++actions; });
    tip.OnButtonCloseClickedEvent.Set(*host, [&] { ++actions; });
    // The key is KEY_SHOW_TIP_ followed by the scene's name, not the tip's: NotificationTip is
    // marked under NotificationTipScene.
    StoredPreferences::SetString("KEY_SHOW_TIP_NotificationTipScene", "KEY_SHOW_TIP");
    EXPECT_EQ(Show(tip, "小提醒", "超過7日未使用"), nullptr);
    RunSeconds(1);
    EXPECT_FALSE(SceneManager::IsLoaded("NotificationTipScene"));
    EXPECT_EQ(actions, 0);

    StoredPreferences::DeleteKey("KEY_SHOW_TIP_NotificationTipScene");
    // The same call now opens the dialog, so the refusal above came from the mark and not from a
    // broken tip or scene.
    EXPECT_NE(Show(tip, "小提醒", "超過7日未使用"), nullptr);
}

struct TextCase {
    const char* tip;
    const char* title;
    const char* message;
    const char* shownTitle;
    const char* shownMessage;
};

TEST_F(TipDialogTest, TextsComeFromTheCallThenTheAssetThenTheScene) {
    // Title and message are chosen separately. In the CourseErrorTip case the empty title is
    // replaced by the dialog's own 課程資源 while the given message is shown as it is. NotificationTip
    // shows that a message may also end up empty.
    const TextCase cases[] = {
        {"NetworkErrorTip", "標題", "內容", "標題", "內容"},
        {"NetworkErrorTip", "", "", "網路連線異常", "目前無法連上網路，請確認網路連線後再試一次。"},
        {"CourseErrorTip", "", "錯誤 1001，離線課程資源下載失敗，請洽客服人員", "課程資源",
         "錯誤 1001，離線課程資源下載失敗，請洽客服人員"},
        {"NotificationTip", "", "", "小提醒", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tip) + " \"" + c.title + "\"");
        auto* dialog = Show(Tip(c.tip), c.title, c.message);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textTitle->text(), c.shownTitle);
        EXPECT_EQ(dialog->textMessage->text(), c.shownMessage);
        // Closes the dialog before the next case. NetworkErrorTip is used twice, and a scene left
        // open from the first time would be mistaken for the second.
        Tap(*dialog->buttonConfirm);
        RunFrames(3);
        EXPECT_FALSE(SceneManager::IsLoaded(Tip(c.tip).sceneReference.SceneName()));
    }
}

// The exit dialog's buttons say what they do, in each language; other dialogs keep Close and Confirm.
TEST_F(TipDialogTest, TheExitDialogsButtonsSayStayAndExit) {
    struct Case {
        const char* tip;
        const char* locale;
        const char* close;
        const char* confirm;
    };
    const Case cases[] = {
        {"ExitAppTip", "zh-TW", "留下", "離開應用程式"},
        {"ExitAppTip", "ja", "続ける", "アプリを終了"},
        {"ExitAppTip", "en", "Stay", "Exit the app"},
        {"NetworkErrorTip", "en", "Close", "Confirm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tip) + " " + c.locale);
        // Set before the dialog opens, so the labels are read as the dialog first shows them.
        // NetworkErrorTip in English is the counter-check that the special wording stays with the
        // exit dialog.
        engine::Localization::SetLocale(c.locale);
        auto* dialog = Show(Tip(c.tip));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Kit::SceneText::LabelOf(*dialog->buttonClose).text(), c.close);
        EXPECT_EQ(Kit::SceneText::LabelOf(*dialog->buttonConfirm).text(), c.confirm);
        Tap(*dialog->buttonClose);
        RunFrames(3);
    }
}

TEST_F(TipDialogTest, AGivenTitleStaysWhenTheLanguageChanges) {
    // Just the title is passed. The message comes from the dialog's own texts and so must follow
    // the change to English, while the title, which has no translation to look up, must stay.
    auto* dialog = Show(Tip("NetworkErrorTip"), "標題");
    ASSERT_NE(dialog, nullptr);
    engine::Localization::SetLocale("en");
    EXPECT_EQ(dialog->textTitle->text(), "標題");
    EXPECT_EQ(dialog->textMessage->text(),
              "The network cannot be reached. Please check the connection and try again.");
}

TEST_F(TipDialogTest, ConfirmRunsItsActionWhileTheDialogIsOpenThenTheDialogCloses) {
    auto& tip = Tip("ExitAppTip");
    std::vector<std::string> journal;
    // Records whether the scene is loaded at the moment the action runs, which is the sole way to
    // see the order of action and closing afterwards.
    tip.OnButtonConfirmClickedEvent.Set(*host, [&] {
        journal.push_back(SceneManager::IsLoaded("ExitAppTipScene") ? "confirm while open"
                                                                    : "confirm after close");
    });
    auto* dialog = Show(tip);
    ASSERT_NE(dialog, nullptr);
    // Set after the dialog opened: the open dialog keeps the action it copied.
    tip.OnButtonConfirmClickedEvent.Set(*host, [&] { journal.push_back("a later action"); });
    Tap(*dialog->buttonConfirm);
    // A second press before any frame has run. The button still accepts it, yet the journal must
    // hold one entry, so the dialog itself has to ignore the repeated answer.
    EXPECT_EQ(dialog->buttonConfirm->Press(), true);
    RunFrames(3);
    EXPECT_EQ(journal, std::vector<std::string>{"confirm while open"});
    EXPECT_FALSE(SceneManager::IsLoaded("ExitAppTipScene"));
}

TEST_F(TipDialogTest, ADialogAnsweredAfterItsOpenersSceneIsGoneRunsNothing) {
    auto& tip = Tip("SyncAccountTip");
    // The actions are owned by a component in a scene of its own, so that scene can be unloaded
    // without taking the fixture's host along.
    auto& opener = NewScene("Opener").CreateRoot("Opener").AddComponent<Host>();
    int answered = 0;
    tip.OnButtonConfirmClickedEvent.Set(opener, [&] { ++answered; });
    tip.OnButtonCloseClickedEvent.Set(opener, [&] { ++answered; });
    // The two rounds differ in more than the button. In the first, Opener goes while the dialog is
    // up, and confirm is tapped; in the second it is gone before the dialog opens, and close is
    // tapped. After the first unload the opener reference must no longer be used.
    for (auto button : {&TipSceneHandler::buttonConfirm, &TipSceneHandler::buttonClose}) {
        auto* dialog = Show(tip);
        ASSERT_NE(dialog, nullptr);
        if (SceneManager::IsLoaded("Opener")) {
            SceneManager::UnloadSceneAsync("Opener");
            RunFrames(3);
            ASSERT_FALSE(SceneManager::IsLoaded("Opener"));
        }
        Tap(*(dialog->*button));
        RunFrames(3);
        EXPECT_FALSE(SceneManager::IsLoaded("SyncAccountTipScene"));
    }
    EXPECT_EQ(answered, 0);
}

TEST_F(TipDialogTest, CloseWithoutAnActionOnlyClosesAndCanBeHidden) {
    auto& tip = Tip("SyncAccountTip");
    int confirmed = 0;
    tip.OnButtonConfirmClickedEvent.Set(*host, [&] { ++confirmed; });
    // Clears the close action so that closing is tested with nothing set. The confirm action
    // stays, to show that close does not run it instead.
    tip.OnButtonCloseClickedEvent.Reset();
    auto* dialog = Show(tip);
    ASSERT_NE(dialog, nullptr);
    Tap(*dialog->buttonClose);
    RunFrames(3);
    EXPECT_FALSE(SceneManager::IsLoaded("SyncAccountTipScene"));
    EXPECT_EQ(confirmed, 0);

    // The earlier handler went with its scene, so the pointer is taken anew from this second
    // opening.
    dialog = Show(tip, "", "", true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->buttonClose->gameObject().activeInHierarchy());
    // Being hidden must also mean that the button cannot be tapped, not just that it is not drawn.
    EXPECT_FALSE(engine::ui::EventSystem::Tap(dialog->buttonClose->gameObject()).pressed);
}

TEST_F(TipDialogTest, TheDoNotShowToggleWritesAndDeletesTheMarkOfItsScene) {
    // The cast gives null both when no dialog opened and when its handler has no toggle, so the
    // one check below covers both.
    auto* dialog = dynamic_cast<TipSceneWithToggleHandler*>(Show(Tip("AssetDownloadedTip")));
    ASSERT_NE(dialog, nullptr);
    const std::string key = "KEY_SHOW_TIP_AssetDownloadedTipScene";
    Tap(*dialog->toggleDontShowNextTime);
    EXPECT_TRUE(dialog->toggleDontShowNextTime->isOn());
    EXPECT_EQ(StoredPreferences::GetString(key), "KEY_SHOW_TIP");
    Tap(*dialog->toggleDontShowNextTime);
    // Switching the toggle off removes the key altogether; no other value is stored in its place.
    EXPECT_FALSE(StoredPreferences::HasKey(key));
    // A third tap sets the mark again, so the last Show tests the mark written by the toggle
    // itself, not one put there by the test.
    Tap(*dialog->toggleDontShowNextTime);
    Tap(*dialog->buttonConfirm);
    RunFrames(3);
    EXPECT_EQ(Show(Tip("AssetDownloadedTip")), nullptr);
}

TEST_F(TipDialogTest, EveryShippedDialogOpensWithATitleAndCloses) {
    for (const auto& tip : assets->tips()) {
        SCOPED_TRACE(tip->name);
        // Without texts from the caller, the title has to come from what ships with the dialog.
        // The message is not checked, since NotificationTip has none of its own.
        auto* dialog = Show(*tip, "", "", false);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->textTitle->text().empty());
        // The dialog's scene must become the active one, not merely be loaded on top.
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), tip->sceneReference.SceneName());
        Tap(*dialog->buttonClose);
        RunFrames(3);
        EXPECT_FALSE(SceneManager::IsLoaded(tip->sceneReference.SceneName()));
    }
}

} // namespace
