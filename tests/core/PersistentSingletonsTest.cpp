/*
 * Drives the persistent singletons and text components through scene loads and counted frames. A
 * test registers a scene builder under a name, Load loads that scene and runs one frame, and
 * further RunFrames calls move on to the moment whose result is checked. CountingService keeps
 * static counters, shared by its copies and by the tests, so SetUp sets them back to zero. The
 * frame that Load runs is part of the expected numbers, so a change there shifts the update and
 * FPS counts.
 */
#include "core/ConfigManager.h"
#include "core/CurrentDateEvent.h"
#include "core/DontDestroyManager.h"
#include "core/ShowFPS.h"
#include "core/SmartString.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

using engine::LoadSceneMode;
using engine::SceneManager;

// A singleton that counts what its live copies did.
class CountingService : public DontDestroyOnLoadController<CountingService> {
public:
    static inline int starts = 0;
    static inline int updates = 0;
    void Start() override { ++starts; }
    void Update() override { ++updates; }
};

// Gives nine in the morning, local time, of a calendar day. std::tm counts years from 1900 and
// months from zero, so 2024, 5, 3 is stored as 124, 4, 3; the -1 leaves it to mktime to find out
// whether daylight saving time applies.
engine::Time::WallClock::time_point LocalTime(int year, int month, int day) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = 9;
    local.tm_isdst = -1;
    return engine::Time::WallClock::from_time_t(std::mktime(&local));
}

class PersistentSingletonsTest : public support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Static counters outlive a test's objects, so without this a test would start with the
        // counts of the one before.
        CountingService::starts = CountingService::updates = 0;
        engine::SceneRegistry::Register("Root", [](engine::Scene& scene) {
            scene.CreateRoot("CountingService").AddComponent<CountingService>();
            auto& keep = scene.CreateRoot("DontDestroyManager");
            keep.AddComponent<DontDestroyManager>();
            engine::GameObject::Create("Kept", &keep);
        });
        engine::SceneRegistry::Register("Other", [](engine::Scene& scene) { scene.CreateRoot("Plain"); });
    }

    void Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single) {
        SceneManager::LoadScene(name, mode);
        RunFrames(1);
    }
};

TEST_F(PersistentSingletonsTest, ALaterCopyRemovesItselfAtOnceAndTheFirstKeepsWorking) {
    Load("Root");
    auto* first = CountingService::Instance();
    ASSERT_NE(first, nullptr);
    Load("Root");
    Load("Root", LoadSceneMode::Additive);
    RunFrames(5);
    EXPECT_EQ(CountingService::Instance(), first);
    EXPECT_EQ(SceneManager::FindObjectsOfType<CountingService>(true).size(), 1u);
    // The copies never started nor updated: only the first counts.
    EXPECT_EQ(CountingService::starts, 1);
    // One update a frame since the first woke: 1 + 1 + 5 frames.
    EXPECT_EQ(CountingService::updates, 7);
    EXPECT_EQ(first->gameObject().scene(), SceneManager::persistentScene());
    // What the designer put under a keep-alive object survives with it.
    Load("Other");
    EXPECT_NE(SceneManager::Find("DontDestroyOnLoad:/DontDestroyManager/Kept"), nullptr);
    EXPECT_EQ(SceneManager::FindObjectsOfType<DontDestroyManager>(true).size(), 1u);
}

TEST_F(PersistentSingletonsTest, InstanceIsClearedWhenTheEngineEnds) {
    Load("Root");
    ASSERT_NE(CountingService::Instance(), nullptr);
    // The engine is ended by hand to see the cleared instance. The SetUp at the end starts it
    // again because the framework calls TearDown once more after the test body.
    TearDown();
    EXPECT_EQ(CountingService::Instance(), nullptr);
    SetUp();
}

struct DateCase {
    const char* format;
    const char* text;
};

TEST_F(PersistentSingletonsTest, CurrentDateEventHandsTodaysDateToItsEvent) {
    engine::Time::SetNow(LocalTime(2024, 5, 3));
    const DateCase cases[] = {{"", "2024/05/03"}, {"yyyy-MM-dd", "2024-05-03"}, {"M/d", "5/3"}};
    const DateCase* current = nullptr;
    std::vector<std::string> raised;
    // The builder holds references to the locals and reads current only when the scene loads, so
    // one registration serves the three cases; current has to point at a case before Load.
    engine::SceneRegistry::Register("Date", [&](engine::Scene& scene) {
        auto& date = scene.CreateRoot("Date").AddComponent<CurrentDateEvent>();
        date.Format = current->format;
        date.OnCurrentDateTimeConverted.Bind(
            [&raised](std::string text) { raised.push_back(std::move(text)); });
    });
    for (const auto& c : cases) {
        current = &c;
        raised.clear();
        Load("Date");
        RunFrames(2);
        // Exactly one entry is expected although two more frames ran, so the event is raised once
        // for a load. The empty format gives 2024/05/03, with padded month and day, while M/d
        // gives 5/3.
        EXPECT_EQ(raised, std::vector<std::string>{c.text}) << "format \"" << c.format << "\"";
    }
}

TEST_F(PersistentSingletonsTest, TheOverlayShowsSixtyFramesASecondUpdatedTwiceASecond) {
    engine::SceneRegistry::Register("Fps", [](engine::Scene& scene) {
        auto& object = scene.CreateRoot("ShowFPS");
        auto& label = object.AddComponent<engine::ui::Text>();
        object.AddComponent<ShowFPS>().label = &label;
    });
    Load("Fps");
    auto* fps = ShowFPS::Instance();
    ASSERT_NE(fps, nullptr);
    // It starts in the frame after its scene loaded; for half a second nothing is measured yet, then
    // every half second measures 30 frames, shown as 60.
    RunFrames(30);
    // Load already ran one frame, so this is frame 31 after loading, and the next one brings the
    // first measured value.
    EXPECT_EQ(fps->label->text(), "0 FPS");
    RunFrames(1);
    EXPECT_EQ(fps->label->text(), "60 FPS");
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        ASSERT_EQ(fps->CurrentFps(), 60) << "frame " << frame;
    }
    EXPECT_EQ(fps->label->text(), "60 FPS");
}

TEST_F(PersistentSingletonsTest, SmartStringRendersItsLocalizedTextAgainWhenAValueIsSet) {
    engine::Localization::AddTable("zh-TW", "Home", {{"KEY_REMAIN", "還剩 {0} 分鐘，目標 {1} 分鐘"}});
    engine::SceneRegistry::Register("Texts", [](engine::Scene& scene) {
        auto& withText = scene.CreateRoot("WithText");
        auto& text = withText.AddComponent<engine::ui::Text>();
        auto& localized = withText.AddComponent<engine::LocalizeStringEvent>();
        localized.SetTargetText(&text);
        localized.SetStringReference({"Home", "KEY_REMAIN"});
        withText.AddComponent<SmartString>();
        scene.CreateRoot("Alone").AddComponent<SmartString>();
    });
    Load("Texts");
    auto* smart = SceneManager::Find("Texts:/WithText")->GetComponent<SmartString>();
    smart->SetSmartValueAndRefresh("7");
    // Setting the second value has to keep the first: 7 fills {0} and 10 fills {1} in the final
    // text.
    smart->SetSmartValue1AndRefresh("10");
    EXPECT_EQ(SceneManager::Find("Texts:/WithText")->GetComponent<engine::ui::Text>()->text(),
              "還剩 7 分鐘，目標 10 分鐘");

    // This object has no LocalizeStringEvent beside the SmartString, so there is nothing to
    // render, but the value is still stored.
    auto* alone = SceneManager::Find("Texts:/Alone")->GetComponent<SmartString>();
    EXPECT_EQ(alone->localizeStringEvent, nullptr);
    alone->SetSmartValue3AndRefresh("x");
    EXPECT_EQ(alone->SmartValue3, "x");
    engine::Localization::Reset();
}

} // namespace
