#include "screens/training/CoachHandler.h"

#include "screens/training/CoachScenes.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Common::CoachHandler;
using engine::LoadSceneMode;
using engine::SceneManager;

// Lives in MainMenu and runs the awaiting coroutines, so they are not tied to an object in the
// scene being unloaded.
class Host : public engine::ComponentT<Host> {};

class CoachHandlerTest : public support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SceneRegistry::Register("Coach", BuildCoachScene);
        engine::SceneRegistry::Register(
            "MainMenu", [](engine::Scene& scene) { scene.CreateRoot("Host").AddComponent<Host>(); });
        SceneManager::LoadScene("MainMenu");
        RunFrames(1);
        host = SceneManager::FindObjectOfType<Host>();
    }

    void OpenCoach() {
        SceneManager::LoadScene("Coach", LoadSceneMode::Additive);
        RunFrames(1);
        // A failed ASSERT here returns only from this helper; the calling test carries on.
        ASSERT_NE(CoachHandler::Instance(), nullptr);
    }

    Host* host = nullptr;
};

struct UnloadCase {
    const char* how;
    std::function<void(Host&)> unload;
};

TEST_F(CoachHandlerTest, EveryUnloadOfCoachEndsCoachMode) {
    const UnloadCase cases[] = {
        {"the platform's unload", [](Host&) { SceneManager::UnloadSceneAsync("Coach"); }},
        {"CoachExist awaited by a caller",
         [](Host& host) {
             host.StartRoutine([]() -> engine::Routine {
                 auto exit = CoachHandler::Instance()->CoachExist();
                 co_await exit;
             }());
         }},
        {"CoachExistWithCoroutine", [](Host&) { CoachHandler::Instance()->CoachExistWithCoroutine(); }},
        {"a single load of another scene", [](Host&) { SceneManager::LoadScene("MainMenu"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        OpenCoach();
        // The host is looked up for each case because a single load of MainMenu replaces the scene
        // and the host in it.
        c.unload(*SceneManager::FindObjectOfType<Host>());
        RunFrames(3);
        EXPECT_FALSE(SceneManager::IsLoaded("Coach"));
        EXPECT_EQ(CoachHandler::Instance(), nullptr);
    }
}

TEST_F(CoachHandlerTest, CoachExistEndsOnlyWhenTheSceneIsGone) {
    OpenCoach();
    bool ended = false;
    bool goneWhenEnded = false;
    // The flags are passed as reference parameters, not captured: the lambda object is a temporary
    // that dies before the coroutine resumes, and its captures would die with it.
    host->StartRoutine([](bool& ended, bool& gone) -> engine::Routine {
        auto exit = CoachHandler::Instance()->CoachExist();
        co_await exit;
        // Sampled directly after the await resumes, so a later unload cannot make an early return
        // look correct.
        gone = !SceneManager::IsLoaded("Coach") && CoachHandler::Instance() == nullptr;
        ended = true;
    }(ended, goneWhenEnded));
    EXPECT_FALSE(ended);
    RunFrames(3);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(goneWhenEnded);
}

// Here the call only starts the exit: scene and instance are both still there on return, and one
// frame later both are gone.
TEST_F(CoachHandlerTest, CoachExistWithCoroutineReturnsBeforeTheSceneHasGone) {
    OpenCoach();
    CoachHandler::Instance()->CoachExistWithCoroutine();
    EXPECT_TRUE(SceneManager::IsLoaded("Coach"));
    EXPECT_NE(CoachHandler::Instance(), nullptr);
    RunFrames(1);
    EXPECT_FALSE(SceneManager::IsLoaded("Coach"));
    EXPECT_EQ(CoachHandler::Instance(), nullptr);
}

} // namespace
