/*
 * Checks that introduction pages scroll themselves to the bottom, that they stay put when they
 * should, and that the menu opens its pages. MakePage builds a small page around either handler
 * type, with the speed and start position a test asks for, and the tests then advance time and
 * read the scroll position. That position runs from 1 at the top to 0 at the bottom. The menu test
 * uses the registered scenes instead.
 */
#include "screens/shell/introduction/DementiaIntroductionHandler.h"
#include "screens/shell/introduction/IntroductionHandler.h"
#include "screens/shell/introduction/IntroductionScenes.h"
#include "screens/shell/introduction/OTIntroductionHandler.h"

#include "app/AssetDatabase.h"
#include "services/scenes/CoreServiceScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"

#include "support/LogCapture.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::SceneManager;
using MainApplication::AutoScrollPageHandler;

class IntroductionPagesTest : public support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization");
        assets = AssetDatabase::Load(engine::Paths::AssetsFolder(), "");
        RegisterCoreServiceScenes(*assets);
        RegisterIntroductionScenes(*assets);
    }

    void TearDown() override {
        UiFixture::TearDown();
        engine::Localization::Reset();
    }

public:
    // A page like the real ones: a scroll view much taller than its viewport, set up before its first frame.
    // Public, so that a test can take its address.
    template <typename Handler> AutoScrollPageHandler& MakePage(bool autoPlay, float speed, float start) {
        // The counter gives each page its own scene name, since one test makes several pages.
        auto& scene = NewScene("Page" + std::to_string(++pages));
        auto& canvas = engine::ui::MakeCanvas(scene, "Canvas");
        auto& scroll = engine::ui::MakeScrollView(canvas, "ScrollView", {0, 0, 1000, 800});
        engine::ui::MakeRect(*scroll.content(), "Tall", {0, 0, 1000, 4000});
        auto& holder = engine::ui::MakeRect(canvas, "Page", {0, 0, 10, 10}).gameObject();
        // Kept inactive while the handler is added and its fields are filled in, so it first
        // becomes active with its settings and its start position in place.
        holder.SetActive(false);
        auto& page = holder.AddComponent<Handler>();
        page.autoPlay = autoPlay;
        page.speed = speed;
        page.scrollRect = &scroll;
        RunFrames(1); // lays the scroll view out, so a position can be set
        scroll.SetVerticalNormalizedPosition(start);
        holder.SetActive(true);
        return page;
    }

protected:
    int pages = 0;
    std::unique_ptr<AssetDatabase> assets;
};

TEST_F(IntroductionPagesTest, APageScrollsItselfDownToTheBottomAtItsSpeed) {
    using Make = AutoScrollPageHandler& (IntroductionPagesTest::*)(bool, float, float);
    // Both instantiations have the same signature, so one member pointer type can hold either and
    // the loop runs the same checks on both handlers.
    for (Make make : {Make{&IntroductionPagesTest::MakePage<MainApplication::DementiaIntroductionHandler>},
                      Make{&IntroductionPagesTest::MakePage<MainApplication::OTIntroductionHandler>}}) {
        auto& page = (this->*make)(true, 0.05f, 1.0f);
        RunFrames(1);
        EXPECT_LT(page.scrollRect->verticalNormalizedPosition(), 1.0f);
        // At 0.05 per second the whole way takes 1 / 0.05 = 20 seconds. After 19.7 seconds about
        // 0.015 is left, which lies between the two bounds below.
        RunSeconds(19.7);
        EXPECT_GT(page.scrollRect->verticalNormalizedPosition(), 0.0f);
        EXPECT_LT(page.scrollRect->verticalNormalizedPosition(), 0.05f);
        // The total is now just past 20 seconds. The exact 0 shows that the page stops at the
        // bottom instead of running on below it.
        RunSeconds(0.4);
        EXPECT_FLOAT_EQ(page.scrollRect->verticalNormalizedPosition(), 0.0f);
    }
}

TEST_F(IntroductionPagesTest, APageThatNeedNotOrCannotScrollStaysWhereItIs) {
    struct Case {
        const char* what;
        bool autoPlay;
        float speed;
        float start;
        bool logsError;
    };
    // Only a speed that is zero or negative counts as an error; a page already at the bottom or
    // with auto play off stays silent. The negative case starts at 0.6, which leaves room to move
    // either way, so a drift upwards would show as well.
    const Case cases[] = {
        {"opened at the bottom", true, 0.05f, 0.0f, false},
        {"auto play off", false, 0.05f, 1.0f, false},
        {"no speed", true, 0.0f, 1.0f, true},
        {"negative speed", true, -0.05f, 0.6f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, made before the page so that it is in place when the
        // handler becomes active.
        support::LogCapture log;
        auto& page = MakePage<MainApplication::DementiaIntroductionHandler>(c.autoPlay, c.speed, c.start);
        // Long enough to notice movement: at 0.05 per second a page would travel 0.15 in this
        // time.
        RunSeconds(3);
        EXPECT_FLOAT_EQ(page.scrollRect->verticalNormalizedPosition(), c.start);
        EXPECT_EQ(log.HasError("cannot scroll"), c.logsError);
    }
}

TEST_F(IntroductionPagesTest, TheMenuOpensEachPageAsTheOnlyScene) {
    struct Case {
        const char* button;
        const char* scene;
    };
    const Case cases[] = {{"Button_DementiaIntroduction", "DementiaIntroduction"},
                          {"Button_AD8ScreeningScale", "AD8ScreeningScale"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        SceneManager::LoadScene("Introduction", engine::LoadSceneMode::Single);
        RunFrames(1);
        auto* menu = SceneManager::FindObjectOfType<MainApplication::IntroductionHandler>();
        ASSERT_NE(menu, nullptr);
        // Compared as std::string because == on two const char pointers would compare addresses,
        // not text.
        engine::ui::Button* button = std::string(c.button) == "Button_AD8ScreeningScale"
                                         ? menu->buttonAD8ScreeningScale
                                         : menu->buttonDementiaIntroduction;
        ASSERT_TRUE(engine::ui::EventSystem::Tap(button->gameObject()).pressed);
        // The scene loads over several frames, so the test waits for it before checking that the
        // menu has gone.
        ASSERT_TRUE(RunUntil([&c] { return SceneManager::IsLoaded(c.scene); }));
        EXPECT_FALSE(SceneManager::IsLoaded("Introduction"));
    }
}

} // namespace
