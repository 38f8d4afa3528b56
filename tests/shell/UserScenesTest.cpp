#include "screens/shell/players/UserScenes.h"
#include "screens/shell/home/IMainMenuDrawer.h"
#include "screens/shell/home/MainMenuDrawerHandler.h"
#include "screens/shell/home/MainMenuScenes.h"
#include "screens/shell/players/UserEditorHandler.h"
#include "screens/shell/players/UserListCellHandler.h"

#include "app/AssetDatabase.h"
#include "core/PlayerConfigureScriptableObject.h"
#include "core/SystemUtility.h"
#include "core/URIListScriptableObject.h"
#include "services/scenes/TipSceneHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerClickTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTheme.h"

#include "support/FakeBackend.h"
#include "support/StartupFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SceneManager;
using MainApplication::Users::UserEditorHandler;

// The home's drawer as the list sees it: open or closed, and whether it was asked to close.
class StandInDrawer : public engine::ComponentT<StandInDrawer>,
                      public MainApplication::MainMenu::IMainMenuDrawer {
public:
    bool closed = true;
    // Counts every call, even on a drawer that is already closed. Tests that preset closed to true
    // can therefore still see that the list asked for closing.
    int closeCalls = 0;
    engine::DesignEvent<> openInvoke;
    engine::DesignEvent<>& OnOpenInvoke() override { return openInvoke; }
    void SetOnOpenInvoke(const engine::DesignEvent<>& value) override { openInvoke = value; }
    [[nodiscard]] bool IsSideMenuClose() const override { return closed; }
    void Open() override { closed = false; }
    void Close() override {
        closed = true;
        ++closeCalls;
    }
};

// Builds a complete male player of account "group" whose member_id derives from the community
// number: "2" gives "id2". Name and community are stored encoded, as the scenes expect to decode
// them, while the member code is stored exactly as passed.
Player MakePlayer(const std::string& areaMemberId, const std::string& name, const std::string& memberCode) {
    Player player;
    player.account = "group";
    player.member_id = "id" + areaMemberId;
    player.area_member_id = areaMemberId;
    player.member_code = memberCode;
    player.name = SystemUtility::QuelmarEncode(name);
    player.area_name = SystemUtility::QuelmarEncode("北區");
    player.birthday = "1950-06-01";
    player.sex = "1";
    player.height = "170";
    player.weight = "65";
    return player;
}

// Base fixture for the list tests, and for the menu and editor fixtures derived from it.
class UserScenesTest : public support::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // Needs the assets, so it follows the base SetUp.
        RegisterUserScenes(assets());
        // The builder runs at each load of the scene, so the drawer pointer refers to the
        // component of the latest load. The scene owns that component; the fixture only borrows
        // it.
        engine::SceneRegistry::Register("Drawer", [this](engine::Scene& scene) {
            drawer = &scene.CreateRoot("Drawer").AddComponent<StandInDrawer>();
        });
        // The account matches the one MakePlayer writes into its players.
        configure().SetAccountInfo(AccountInfo{"group", "團體", std::nullopt, std::nullopt});
    }

    PlayerConfigureScriptableObject& configure() const { return assets().PlayerConfigure(); }

    // Loads the drawer first and runs a frame, so that the builder has set the pointer before its
    // state is written. The state must be in place before the list loads: with a closed drawer the
    // list chooses by itself and closes, with an open one it waits for a tap.
    void OpenList(bool drawerClosed = true) {
        SceneManager::LoadScene("Drawer", engine::LoadSceneMode::Additive);
        RunFrames(1);
        drawer->closed = drawerClosed;
        SceneManager::LoadScene("UserList", engine::LoadSceneMode::Additive);
        RunFrames(5);
    }

    using UserListCellHandler = MainApplication::Users::UserListCellHandler;
    // May also return rows that are not on screen, so callers that care about visible rows check
    // activeInHierarchy.
    static std::vector<UserListCellHandler*> Rows() {
        return SceneManager::FindObjectsOfType<UserListCellHandler>();
    }

    // Null until the "Drawer" scene has been built for the first time.
    StandInDrawer* drawer = nullptr;
};

TEST_F(UserScenesTest, ListsPlayersByCommunityNumberAndNumbersThemFromOne) {
    // The input is out of order on purpose. "10" must come after "2", which a comparison as text
    // would reverse, and the non-numeric "x" goes last.
    configure().Players = {MakePlayer("10", "丙", "C"), MakePlayer("2", "乙", "B"),
                           MakePlayer("1", "甲", "A"), MakePlayer("x", "丁", "D")};
    // An open drawer keeps the list loaded, so its rows can be read.
    OpenList(false);
    std::vector<std::string> shown;
    for (auto* row : Rows()) {
        if (!row->gameObject().activeInHierarchy()) continue;
        // The number shown is the position in the sorted list, not the community number: the
        // player with "10" shows as 3.
        shown.push_back(row->textUID->text() + " " + row->textName->text() + " " + row->textGender->text() +
                        " " + row->textCommunity->text());
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"1 甲 男 北區", "2 乙 男 北區", "3 丙 男 北區", "4 丁 男 北區"}));
    // The order is applied to the stored players too, not just to the rows.
    EXPECT_EQ(configure().Players.front().area_member_id, "1");
}

TEST_F(UserScenesTest, WithTheDrawerClosedThePreselectedPlayerBecomesCurrentAndTheListCloses) {
    struct Case {
        std::optional<std::string> current;
        std::string expected;
    };
    // Three ways to preselect: a current player found in the list, none at all, and one that is
    // not in the list. The last two fall back to the first row, "A".
    for (const auto& c : {Case{"B", "B"}, Case{std::nullopt, "A"}, Case{"nobody", "A"}}) {
        SCOPED_TRACE(c.current.value_or("none"));
        // Players and current player are set after the restart, so each case starts from its own
        // data.
        Restart();
        configure().Players = {MakePlayer("1", "甲", "A"), MakePlayer("2", "乙", "B")};
        if (c.current) {
            // Community number and name differ from every listed player. For "B" the member id
            // "id2" and the member code agree with the second row; for "nobody" neither agrees
            // with a row.
            Player current = MakePlayer("9", "x", *c.current);
            current.member_id = *c.current == "B" ? "id2" : "other";
            configure().SetCurrentPlayer(current);
        }
        OpenList(true);
        ASSERT_TRUE(configure().CurrentPlayer());
        EXPECT_EQ(configure().CurrentPlayer()->member_code, c.expected);
        EXPECT_TRUE(WaitLoaded("UserList", false));
        // At least one call is required; the exact number is left open.
        EXPECT_GE(drawer->closeCalls, 1);
    }
}

TEST_F(UserScenesTest, WithTheDrawerOpenOnlyATapChoosesEvenThePreselectedRow) {
    configure().Players = {MakePlayer("1", "甲", "A"), MakePlayer("2", "乙", "B")};
    OpenList(false);
    // The first row is preselected by now, but with the drawer open that alone must not set a
    // current player.
    EXPECT_FALSE(configure().CurrentPlayer());
    EXPECT_TRUE(IsLoaded("UserList"));
    auto rows = Rows();
    auto* first =
        *std::find_if(rows.begin(), rows.end(), [](auto* row) { return row->textUID->text() == "1"; });
    // The toggle is already on, so the tap cannot count on a change of its value. The choice has
    // to come from the tap itself.
    ASSERT_TRUE(first->exToggleSelection->isOn());
    ASSERT_TRUE(engine::ui::EventSystem::Tap(first->tapSelection->gameObject()).pressed);
    RunFrames(2);
    ASSERT_TRUE(configure().CurrentPlayer());
    EXPECT_EQ(configure().CurrentPlayer()->member_code, "A");
    EXPECT_TRUE(WaitLoaded("UserList", false));
}

TEST_F(UserScenesTest, ALargeAccountShowsThePreselectedPlayerAndKeepsItsHighlightWhileScrolling) {
    // Added from 1000 down to 1, so the positions used below hold only once the list has sorted
    // them: player n ends up at index n - 1.
    for (int i = 1000; i >= 1; --i)
        configure().Players.push_back(
            MakePlayer(std::to_string(i), "玩家" + std::to_string(i), "M" + std::to_string(i)));
    Player current = MakePlayer("700", "玩家700", "M700");
    configure().SetCurrentPlayer(current);
    OpenList(false);
    // Reads the rows afresh at each call, because the same row object shows different players as
    // the list scrolls. Inactive rows are skipped, as they may still carry old content.
    auto highlighted = [] {
        std::vector<std::string> on;
        for (auto* row : Rows())
            if (row->gameObject().activeInHierarchy() && row->exToggleSelection->isOn())
                on.push_back(row->textUID->text() + " " + row->textName->text());
        return on;
    };
    ASSERT_TRUE(RunUntil([&] { return !highlighted().empty(); }));
    // The bound is far below the 1000 players, so making one row per player would fail here.
    EXPECT_LE(Rows().size(), 40u) << "rows are made for the players in view only";
    EXPECT_EQ(highlighted(), std::vector<std::string>{"700 玩家700"});

    auto* list =
        SceneManager::Find("UserList:/Canvas/Scroll_UserList")->GetComponent<engine::ui::RecyclingList>();
    auto* content = list->scrollRect()->content();
    const float pitch = list->pitch();
    // Back at the top, player 700 is out of view, so no visible row may be highlighted.
    content->SetAnchoredPosition({0, 0});
    RunFrames(1);
    EXPECT_TRUE(highlighted().empty()) << "a reused row does not keep another player's highlight";
    // Player 700 has index 699, so 699 row heights bring its row to the top of the view. The
    // highlight must return with the player, whichever row object now shows it.
    content->SetAnchoredPosition({0, 699 * pitch});
    RunFrames(1);
    EXPECT_EQ(highlighted(), std::vector<std::string>{"700 玩家700"});

    // A tap on a row that came into view chooses its player, not the row's earlier one.
    content->SetAnchoredPosition({0, 2 * pitch});
    RunFrames(1);
    // Fetched after scrolling, since what each row shows has changed. Player 3 has index 2, hence
    // the offset of two row heights above.
    auto rows = Rows();
    auto* third = *std::find_if(rows.begin(), rows.end(), [](auto* row) {
        return row->gameObject().activeInHierarchy() && row->textUID->text() == "3";
    });
    ASSERT_TRUE(engine::ui::EventSystem::Tap(third->tapSelection->gameObject()).pressed);
    RunFrames(2);
    ASSERT_TRUE(configure().CurrentPlayer());
    EXPECT_EQ(configure().CurrentPlayer()->member_code, "M3");
    EXPECT_TRUE(WaitLoaded("UserList", false));
}

TEST_F(UserScenesTest, ChoosingWithTheLauncherRewritesOnlyAccountAndMemberCodeOfTheSharedFile) {
    // With the launcher package installed, choosing a player also writes to the shared file.
    bridge.installedApps = {kLauncherPackage};
    // No current player is set in this test, so "B" can be preselected only through the file's
    // member_code; the first row would give "A". The file's account equals the signed-in one,
    // which makes its member code count.
    WriteSharedFile(R"({"Table":["app.one"],"OpenCourse":1,"account":"group","member_code":"B","extra":7})");
    configure().Players = {MakePlayer("1", "甲", "A"), MakePlayer("2", "乙", "B")};
    OpenList(true);
    ASSERT_TRUE(configure().CurrentPlayer());
    EXPECT_EQ(configure().CurrentPlayer()->member_code, "B");
    // Fields that the choice does not concern must survive the rewrite with their values.
    const auto text = SharedFile();
    EXPECT_NE(text.find(R"("extra":7)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("OpenCourse":1)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("member_code":"B")"), std::string::npos) << text;

    // A file of another account preselects the first row.
    Restart();
    // SetUp runs once per test, before this restart, so the account is set again here.
    configure().SetAccountInfo(AccountInfo{"group", "團體", std::nullopt, std::nullopt});
    bridge.installedApps = {kLauncherPackage};
    // The member code "B" exists in the list, but it belongs to a different account and must be
    // ignored. The first row is chosen, and the file then names "A".
    WriteSharedFile(R"({"account":"another","member_code":"B"})");
    configure().Players = {MakePlayer("1", "甲", "A"), MakePlayer("2", "乙", "B")};
    OpenList(true);
    ASSERT_TRUE(configure().CurrentPlayer());
    EXPECT_EQ(configure().CurrentPlayer()->member_code, "A");
    EXPECT_NE(SharedFile().find(R"("member_code":"A")"), std::string::npos);
}

TEST_F(UserScenesTest, DeletingAPlayerAsksFirstAndSendsTheRequestOnlyOnConfirm) {
    support::FakeBackend backend;
    backend.SetDefault(support::FakeReply::Raw("ok"));
    // Points the member request at the local fake, so the address has to be replaced before a row
    // sends anything.
    for (auto& element : assets().URIList().elements)
        if (element.ID == "EditMember") element.URI = backend.UrlOf("/EditMember");
    // Fixes the reported network state, so the result does not depend on the machine running the
    // test.
    engine::net::Reachability::SetOverride(engine::net::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The member code is stored encoded here, unlike the plain "A" or "B" in the tests that send
    // no request.
    configure().Players = {MakePlayer("1", "甲", SystemUtility::QuelmarEncode("M1"))};
    OpenList(false);
    ASSERT_EQ(Rows().size(), 1u);
    auto* row = Rows().front();
    constexpr const char* kDialog = "DeletePlayerTipScene";
    // Declining comes first. The check for no requests in the second round then also proves that
    // the first round's "Button_Close" sent nothing, and the row is still there to be deleted.
    for (const char* answer : {"Button_Close", "Button_Confirm"}) {
        SCOPED_TRACE(answer);
        // Invoked twice without a frame between, like a quick double tap; a single dialog may
        // result.
        row->buttonDelete->onClick.Invoke();
        row->buttonDelete->onClick.Invoke();
        RunFrames(5);
        ASSERT_TRUE(SceneManager::IsLoaded(kDialog));
        EXPECT_EQ(SceneManager::FindObjectsOfType<TipSceneHandler>().size(), 1u)
            << "one question for two taps";
        EXPECT_TRUE(backend.requests().empty());
        ASSERT_TRUE(engine::ui::EventSystem::Tap(
                        *SceneManager::Find(std::string(kDialog) + ":/Canvas/Panel/" + answer))
                        .pressed);
        RunFrames(5);
        EXPECT_FALSE(SceneManager::IsLoaded(kDialog));
    }
    // Only the confirmed round may have sent something, so exactly one request is recorded over
    // both rounds.
    ASSERT_TRUE(RunUntilReal([&] { return !backend.requests().empty(); }));
    EXPECT_EQ(backend.requests().size(), 1u);
    // The body is decoded into name and value pairs and searched, so the order of the fields does
    // not matter.
    const auto fields = support::RecordedRequest::DecodeForm(backend.requests().front().body);
    EXPECT_NE(
        std::find(fields.begin(), fields.end(), std::pair<std::string, std::string>{"del_upload", "false"}),
        fields.end());
}

// The home's live drawer over the real list: what its account buttons show and how "Players" chooses.
class LiveMenuTest : public UserScenesTest {
protected:
    void SetUp() override {
        UserScenesTest::SetUp();
        // The list comes from the scenes that the base SetUp registered, so the real menu and the
        // real list run together.
        engine::SceneRegistry::Register("MainMenuDrawerGroup", [this](engine::Scene& scene) {
            BuildMainMenuDrawerScene(scene, assets());
        });
        // Bare scenes with a single root are enough here: the tests check which scene opens, not
        // what it shows.
        for (const char* name : {"Introduction", "AD8ScreeningScale", "OTIntroduction"})
            engine::SceneRegistry::Register(name, [](engine::Scene& scene) { scene.CreateRoot("StandIn"); });
    }

    // Opens the menu and runs forty frames so that it has settled before a test looks at or taps
    // its buttons. The returned reference is valid while the menu scene stays loaded.
    MainApplication::MainMenu::V2::MainMenuDrawerHandler& OpenMenu() {
        SceneManager::LoadScene("MainMenuDrawerGroup", engine::LoadSceneMode::Additive);
        RunFrames(2);
        auto* menu = SceneManager::FindObjectOfType<MainApplication::MainMenu::V2::MainMenuDrawerHandler>();
        menu->Open();
        RunFrames(40);
        return *menu;
    }

    // False both for a button that is missing and for one that is hidden.
    static bool Shown(const char* button) {
        auto* object = SceneManager::Find(std::string("MainMenuDrawerGroup:/Canvas/SideMenu/") + button);
        return object && object->activeInHierarchy();
    }

    // Reports false when the path finds no object, or when the tap does not press it, for example
    // because something covers it.
    static bool Tap(const char* path) {
        auto* object = SceneManager::Find(path);
        return object && engine::ui::EventSystem::Tap(*object).pressed;
    }

    // Sets the mode as well as the flag, so the menu sees a signed-in group account and not just a
    // signed-in state.
    void SignIn() {
        configure().LoginMode = SystemUtility::LoginMode::Account;
        configure().SetIsLoginIn(true);
    }
};

TEST_F(LiveMenuTest, AGuestGetsSignInAndASignedInGroupItsPlayersButtons) {
    OpenMenu();
    // The guest round has to come first, as nothing signs out again. The menu stays open and no
    // frame runs after SignIn, so the buttons must already follow the login change at once.
    for (const bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in" : "guest");
        if (signedIn) SignIn();
        EXPECT_EQ(Shown("Button_SignIn"), !signedIn);
        for (const char* button : {"Button_Players", "Button_NewPlayer", "Button_SignOut"})
            EXPECT_EQ(Shown(button), signedIn) << button;
        for (const char* button :
             {"Button_TrainingRecord", "Button_Settings", "Button_Introduction", "Button_AD8ScreeningScale",
              "Button_OTIntroduction", "Button_ExitApplication", "Button_CloseDrawer"})
            EXPECT_TRUE(Shown(button)) << button;
    }
}

TEST_F(LiveMenuTest, PlayersOpensTheListWithNobodyChosenUntilARowIsTapped) {
    configure().Players = {MakePlayer("1", "甲", "A"), MakePlayer("2", "乙", "B")};
    SignIn();
    // Player "A" is current beforehand, so the later change to "B" can come only from the tap on
    // the second row.
    configure().SetCurrentPlayer(configure().Players[0]);
    auto& menu = OpenMenu();
    ASSERT_TRUE(Tap("MainMenuDrawerGroup:/Canvas/SideMenu/Button_Players"));
    ASSERT_TRUE(WaitLoaded("UserList"));
    // Gives the list time to choose by itself, as it does over a closed drawer. The menu still
    // being open afterwards shows that this did not happen.
    RunFrames(10);
    EXPECT_EQ(configure().CurrentPlayer()->member_code, "A");
    EXPECT_FALSE(menu.IsSideMenuClose());
    // The list covers the open menu, so a tap at a row reaches the row.
    auto rows = Rows();
    auto* second =
        *std::find_if(rows.begin(), rows.end(), [](auto* row) { return row->textUID->text() == "2"; });
    const auto tap = engine::ui::EventSystem::Tap(second->tapSelection->gameObject());
    EXPECT_TRUE(tap.pressed) << tap.reason;
    RunFrames(2);
    EXPECT_EQ(configure().CurrentPlayer()->member_code, "B");
    EXPECT_TRUE(WaitLoaded("UserList", false));
    // Closing the menu takes several frames, just as opening it does.
    RunFrames(40);
    EXPECT_TRUE(menu.IsSideMenuClose());
}

TEST_F(LiveMenuTest, TheReadingPagesOpenInPlaceOfTheHome) {
    for (const auto& [button, scene] : {std::pair{"Button_Introduction", "Introduction"},
                                        std::pair{"Button_AD8ScreeningScale", "AD8ScreeningScale"},
                                        std::pair{"Button_OTIntroduction", "OTIntroduction"}}) {
        SCOPED_TRACE(button);
        // Opened anew in each round, because the page opened by the round before replaced the menu
        // scene.
        OpenMenu();
        ASSERT_TRUE(Tap((std::string("MainMenuDrawerGroup:/Canvas/SideMenu/") + button).c_str()));
        EXPECT_TRUE(WaitLoaded(scene));
        EXPECT_TRUE(WaitLoaded("MainMenuDrawerGroup", false));
    }
}

class UserEditorTest : public UserScenesTest {
protected:
    // Starts the editor the way its caller would: the scene must be loaded for a frame before the
    // handler can be found, and Initialze runs as a routine on that handler. In edit mode the
    // record holds the index and the player at that index, so Players must be filled first; a new
    // player gets an empty record and index is ignored.
    UserEditorHandler& OpenEditor(UserEditorHandler::Mode mode, std::size_t index = 0) {
        SceneManager::LoadScene("UserEditor", engine::LoadSceneMode::Additive);
        RunFrames(1);
        auto* editor = SceneManager::FindObjectOfType<UserEditorHandler>();
        const auto record = mode == UserEditorHandler::Mode::EditPlayer
                                ? MainApplication::Users::PlayerRecordRef(index, configure().Players[index])
                                : MainApplication::Users::PlayerRecordRef{};
        editor->StartRoutine(editor->Initialze(record, mode));
        RunFrames(4);
        return *editor;
    }

    // Translates the selected index into the number it stands for in the editor's list, or -1 when
    // nothing is selected.
    static int Shown(const engine::ui::Dropdown* dropdown, const std::vector<int>& list) {
        const int index = dropdown->value();
        return index < 0 ? -1 : list[static_cast<std::size_t>(index)];
    }
};

// Every language opens in metric; the unit in use is the filled button, and a tap on the other swaps both.
TEST_F(UserEditorTest, EveryLanguageOpensInMetricAndShowsTheChosenUnit) {
    // The filled button is recognised by the accent colour of its image.
    const auto chosen = [](const engine::ui::Button* button) {
        return button->gameObject().GetComponent<engine::ui::Image>()->color() ==
               engine::ui::UiTheme::kAccent;
    };
    for (const char* locale : {"en", "zh-TW", "ja"}) {
        SCOPED_TRACE(locale);
        engine::Localization::SetLocale(locale);
        auto& editor = OpenEditor(UserEditorHandler::Mode::NewPlayer);
        EXPECT_TRUE(editor.dropdownMSHight->gameObject().activeInHierarchy());
        EXPECT_FALSE(editor.dropdownIMPHightFeet->gameObject().activeInHierarchy());
        EXPECT_TRUE(chosen(editor.buttonMS));
        EXPECT_FALSE(chosen(editor.buttonIMP));
        ASSERT_TRUE(engine::ui::EventSystem::Tap(editor.buttonIMP->gameObject()).pressed);
        EXPECT_TRUE(editor.dropdownIMPHightFeet->gameObject().activeInHierarchy());
        EXPECT_TRUE(chosen(editor.buttonIMP));
        EXPECT_FALSE(chosen(editor.buttonMS));
        // Without unloading, the next round could find this editor instead of its own.
        SceneManager::UnloadSceneAsync("UserEditor");
        RunFrames(2);
    }
}

TEST_F(UserEditorTest, AStoredHeightOpensInBothUnitsAndIsNotRewrittenByOpening) {
    engine::Localization::SetLocale("zh-TW");
    configure().Players = {MakePlayer("1", "甲", "A")};
    auto& editor = OpenEditor(UserEditorHandler::Mode::EditPlayer);
    EXPECT_EQ(Shown(editor.dropdownMSHight, editor.MSHightList), 170);
    EXPECT_EQ(Shown(editor.dropdownIMPHightFeet, editor.IMPHightFeetList), 5);
    // 170 cm is about 66.9 inches, which is 5 feet and 6.9 inches, and the list shows the whole 6.
    // Since 5 feet 6 inches is only about 167.6 cm, writing the shown value back would change the
    // stored height; the checks below make sure that opening leaves it at 170.
    EXPECT_EQ(Shown(editor.dropdownIMPHightInches, editor.IMPHightInchesList), 6);
    EXPECT_EQ(Shown(editor.dropdownYear, editor.years100), 1950);
    EXPECT_EQ(Shown(editor.dropdownDay, editor.daysInMonth), 1);
    EXPECT_EQ(editor.inputName->text(), "甲");
    EXPECT_TRUE(editor._EXToggleMan->isOn());
    EXPECT_EQ(configure().Players[0].height, "170");
    EXPECT_EQ(configure().Players[0].birthday, "1950-06-01");

    // 5 feet 7 inches: 152 + 17, once the imperial lists are shown.
    ASSERT_TRUE(engine::ui::EventSystem::Tap(editor.buttonIMP->gameObject()).pressed);
    // The index equals the inches because the list starts at 0. Feet and inches are cut to whole
    // centimetres separately, 152.4 to 152 and 17.78 to 17, which gives 169, while the exact sum
    // of 170.18 would give 170.
    editor.dropdownIMPHightInches->SetValue(7);
    EXPECT_EQ(configure().Players[0].height, "169");
    // In edit mode typing reaches the stored player immediately, encoded and without a tap on
    // confirm.
    editor.inputName->Type("新名");
    EXPECT_EQ(SystemUtility::QuelmarDecode(*configure().Players[0].name), "新名");
}

TEST_F(UserEditorTest, ANewPlayerJoinsTheCurrentPlayersCommunityButNotTheGuests) {
    struct Case {
        const char* what;
        std::optional<Player> current;
        std::string community;
    };
    // The guest is a current player too, so having one is not enough to pass a community on.
    for (const auto& c : {Case{"a player of the group", MakePlayer("1", "甲", "A"), "北區"},
                          Case{"the guest", PlayerConfigureScriptableObject::GuestPlayer(), ""},
                          Case{"nobody", std::nullopt, ""}}) {
        SCOPED_TRACE(c.what);
        if (c.current)
            configure().SetCurrentPlayer(*c.current);
        else
            configure().ClearCurrentPlayer();
        auto& editor = OpenEditor(UserEditorHandler::Mode::NewPlayer);
        EXPECT_EQ(editor.inputCommunity->text(), c.community);
        // The community must be in the record being edited as well as in the input field; a record
        // without one counts as empty.
        EXPECT_EQ(SystemUtility::QuelmarDecode(editor.copyPlayerForEdit().area_name.value_or("")),
                  c.community);
        SceneManager::UnloadSceneAsync("UserEditor");
        RunFrames(2);
    }
}

TEST_F(UserEditorTest, TheDayListFollowsTheMonthLength) {
    auto& editor = OpenEditor(UserEditorHandler::Mode::NewPlayer);
    struct Case {
        int year, month;
        std::size_t days;
    };
    // A leap year, a common year and months of 30 and 31 days. January 2023 has to stay last,
    // because the step after the loop starts from it.
    for (const auto& c : {Case{2024, 2, 29}, Case{2023, 2, 28}, Case{2023, 4, 30}, Case{2023, 1, 31}}) {
        // Dropdowns take an index, so the year is looked up in the editor's list and the month is
        // reduced by one.
        editor.dropdownYear->SetValue(static_cast<int>(
            std::find(editor.years100.begin(), editor.years100.end(), c.year) - editor.years100.begin()));
        editor.dropdownMonth->SetValue(c.month - 1);
        EXPECT_EQ(editor.daysInMonth.size(), c.days) << c.year << "-" << c.month;
        EXPECT_EQ(editor.dropdownDay->options().size(), c.days);
    }
    // 31 January, then February of a common year: the date stays a real one.
    editor.dropdownDay->SetValue(30);
    // Index 30 was the 31st; February 2023 has only 28 entries, so that index no longer exists and
    // the day goes back to the 1st.
    editor.dropdownMonth->SetValue(1);
    EXPECT_EQ(editor.copyPlayerForEdit().birthday, "2023-02-01");
}

TEST_F(UserEditorTest, AnUnreadableStoredNameIsKeptAndAStaleRecordIsNotTouched) {
    configure().Players = {MakePlayer("1", "甲", "A")};
    configure().Players[0].name = "not-a-cipher";
    auto& editor = OpenEditor(UserEditorHandler::Mode::EditPlayer);
    // A name that cannot be decoded shows as empty, but showing it must not write that empty text
    // over the stored value.
    EXPECT_EQ(editor.inputName->text(), "");
    EXPECT_EQ(configure().Players[0].name, "not-a-cipher");
    // The list is fetched again while the editor is open: the edits go to the editor's own copy.
    configure().Players = {MakePlayer("1", "乙", "Z")};
    editor.inputName->Type("新名");
    EXPECT_EQ(SystemUtility::QuelmarDecode(*configure().Players[0].name), "乙");
    EXPECT_EQ(SystemUtility::QuelmarDecode(*editor.copyPlayerForEdit().name), "新名");
}

TEST_F(UserEditorTest, ConfirmSendsOneInsertOrUpdateAndCloses) {
    support::FakeBackend backend;
    backend.SetDefault(support::FakeReply::Raw("ok"));
    for (auto& element : assets().URIList().elements)
        if (element.ID == "EditMember") element.URI = backend.UrlOf("/EditMember");
    engine::net::Reachability::SetOverride(engine::net::NetworkReachability::ReachableViaLocalAreaNetwork);
    struct Case {
        UserEditorHandler::Mode mode;
        // Name of the form field expected to carry "false" for this mode.
        const char* falseFlag;
    };
    for (const auto& c : {Case{UserEditorHandler::Mode::NewPlayer, "ins_upload"},
                          Case{UserEditorHandler::Mode::EditPlayer, "upd_upload"}}) {
        SCOPED_TRACE(c.falseFlag);
        configure().Players = {MakePlayer("1", "甲", SystemUtility::QuelmarEncode("M1"))};
        // The backend keeps its requests over both rounds, so each round compares with its own
        // starting count: 0 grows to 1, then 1 to 2.
        const auto before = backend.requests().size();
        auto& editor = OpenEditor(c.mode);
        // Two presses in a row must still send one request.
        editor.buttonConfirm->onClick.Invoke();
        editor.buttonConfirm->onClick.Invoke();
        // The requests are counted after the editor has closed, so a second one recorded up to
        // then would show.
        ASSERT_TRUE(RunUntilReal([] { return !engine::SceneManager::IsLoaded("UserEditor"); }));
        const auto requests = backend.requests();
        ASSERT_EQ(requests.size(), before + 1);
        const auto fields = support::RecordedRequest::DecodeForm(requests.back().body);
        EXPECT_NE(std::find(fields.begin(), fields.end(),
                            std::pair<std::string, std::string>{c.falseFlag, "false"}),
                  fields.end());
    }
}

} // namespace
