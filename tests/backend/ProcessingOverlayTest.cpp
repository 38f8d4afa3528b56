/*
 * Checks the scene that is shown while a wrapped routine runs: it has to appear, be shared by
 * overlapping users and go again however the work ends. The tests pass in a small coroutine that
 * waits on a bool, then set the bool and step frames to watch the overlay. Its presence is read
 * from the loaded scenes and the number of users from the client's own counter. The frames run
 * between steps give scenes time to load and unload.
 */
#include "support/BackendFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/i18n/Localization.h"
#include "engine/routine/Awaitables.h"
#include "engine/storage/Paths.h"
#include "engine/ui/BusyIndicator.h"
#include "engine/ui/Text.h"

#include <set>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

class ProcessingOverlay : public support::BackendFixture {
protected:
    [[nodiscard]] bool OverlayShown() const {
        return engine::SceneManager::IsLoaded(requester_.networkProcessingScene.SceneName());
    }

    // Counts scenes by name, because a plain loaded check could not tell one overlay from two.
    [[nodiscard]] int OverlayCount() const {
        int count = 0;
        for (auto* scene : engine::SceneManager::loadedScenes())
            count += scene->name() == requester_.networkProcessingScene.SceneName() ? 1 : 0;
        return count;
    }

    // Waits frames until released; records whether the overlay was up meanwhile.
    engine::Routine Work(const bool& release, bool throwAtEnd = false) {
        // The flag is a reference that is read again each frame, so the caller's bool has to
        // outlive the routine.
        while (!release) {
            // Once true it stays true, so a test can ask after the run.
            sawOverlay = sawOverlay || OverlayShown();
            co_await engine::NextFrame{};
        }
        if (throwAtEnd) throw std::runtime_error("the wrapped work failed");
    }

    engine::RoutineHandle Start(engine::Routine routine) {
        // The routine belongs to the host found in the loaded scenes, and stopping it early has to
        // go through that same host.
        return engine::SceneManager::FindObjectOfType<support::RoutineHost>()->StartRoutine(
            std::move(routine));
    }

    bool sawOverlay = false;
};

TEST_F(ProcessingOverlay, IsShownWhileTheWorkRunsThenTheCallbackRunsAndItGoes) {
    bool release = false;
    bool overlayAtCallback = false;
    const auto handle = Start(
        requester_.DisplayNetwrokProcressing(Work(release), [&] { overlayAtCallback = OverlayShown(); }));
    RunFrames(10);
    EXPECT_TRUE(sawOverlay);
    release = true;
    ASSERT_TRUE(RunUntil([&] { return !handle.isRunning(); }));
    // The callback has to run before the overlay is taken down, which then happens within one more
    // frame.
    EXPECT_TRUE(overlayAtCallback);
    RunFrames(1);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(ProcessingOverlay, GoesWhenTheWorkFailsOrTheRoutineIsStopped) {
    bool release = false;
    const auto failing = Start(requester_.DisplayNetwrokProcressing(Work(release, true)));
    RunFrames(10);
    ASSERT_TRUE(OverlayShown());
    release = true;
    RunFrames(3);
    // The exception ends the wrapping routine too, and the overlay must go although the work never
    // returned normally.
    EXPECT_FALSE(failing.isRunning());
    EXPECT_FALSE(OverlayShown());

    // Stays false, so the work cannot end by itself. Only stopping the routine can give up its use
    // of the overlay, and users() must then be back at 0.
    bool never = false;
    auto* host = engine::SceneManager::FindObjectOfType<support::RoutineHost>();
    const auto stopped = host->StartRoutine(requester_.DisplayNetwrokProcressing(Work(never)));
    RunFrames(10);
    ASSERT_TRUE(OverlayShown());
    host->StopRoutine(stopped);
    RunFrames(2);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(requester_.processingOverlay().users(), 0);
}

TEST_F(ProcessingOverlay, TwoOverlappingUsersShareOneOverlayUntilTheLastEnds) {
    bool releaseFirst = false;
    bool releaseSecond = false;
    const auto first = Start(requester_.DisplayNetwrokProcressing(Work(releaseFirst)));
    RunFrames(5);
    const auto second = Start(requester_.DisplayNetwrokProcressing(Work(releaseSecond)));
    RunFrames(10);
    // Two users but one scene: the count goes from 2 to 1 to 0 as they end, and the overlay may go
    // only at 0.
    EXPECT_EQ(OverlayCount(), 1);
    EXPECT_EQ(requester_.processingOverlay().users(), 2);

    releaseFirst = true;
    RunFrames(10);
    EXPECT_FALSE(first.isRunning());
    EXPECT_TRUE(OverlayShown());

    releaseSecond = true;
    RunFrames(10);
    EXPECT_FALSE(second.isRunning());
    EXPECT_FALSE(OverlayShown());
}

TEST_F(ProcessingOverlay, WithNothingToRunItStillShowsAndGoes) {
    int shownFrames = 0;
    // The overlay is gone again by the time Run returns, so a hook samples it in the input phase
    // of each frame.
    engine().AddFrameHook(engine::FramePhase::Input, [&] { shownFrames += OverlayShown() ? 1 : 0; });

    ASSERT_TRUE(Run(requester_.DisplayNetwrokProcressing()));

    EXPECT_GT(shownFrames, 0);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(ProcessingOverlay, AnOverlayLeftLoadedByNobodyIsReplacedAndRemoved) {
    engine::SceneManager::LoadScene(requester_.networkProcessingScene.SceneName(),
                                    engine::LoadSceneMode::Additive);
    RunFrames(1);
    auto* stale = engine::SceneManager::GetSceneByName(requester_.networkProcessingScene.SceneName());
    ASSERT_NE(stale, nullptr);
    // Old and new overlay have the same scene name. This extra root object is what tells them
    // apart below.
    stale->CreateRoot("LeftBehind");
    bool release = false;
    const auto handle = Start(requester_.DisplayNetwrokProcressing(Work(release)));
    RunFrames(10);
    EXPECT_EQ(OverlayCount(), 1);
    // A new scene, not the one found loaded.
    EXPECT_EQ(engine::SceneManager::Find(requester_.networkProcessingScene.SceneName() + ":/LeftBehind"),
              nullptr);

    release = true;
    ASSERT_TRUE(RunUntil([&] { return !handle.isRunning(); }));
    RunFrames(1);
    EXPECT_FALSE(OverlayShown());
}

} // namespace

namespace {

TEST_F(ProcessingOverlay, ShowsAMovingMarkAndAShortLocalizedWord) {
    engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization");
    bool release = false;
    Start(requester_.DisplayNetwrokProcressing(Work(release)));
    ASSERT_TRUE(RunUntil([&] { return OverlayShown(); }));
    RunFrames(2);
    auto* word = engine::SceneManager::Find("Text_Processing");
    auto* mark = engine::SceneManager::FindObjectOfType<engine::ui::BusyIndicator>();
    ASSERT_NE(word, nullptr);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(word->GetComponent<engine::ui::Text>()->text(), "處理中…");
    // Collects the different dots seen in 30 samples, three frames apart. A mark that stands still
    // would give one entry; at least four are required.
    std::set<int> lit;
    for (int i = 0; i < 30; ++i) {
        RunFrames(3);
        lit.insert(mark->litDot());
    }
    EXPECT_GT(lit.size(), 3u);
    // Ends the work before the local flag it refers to goes out of scope.
    release = true;
    RunFrames(3);
    engine::Localization::Reset();
}

} // namespace
