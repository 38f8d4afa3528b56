/*
 * Checks when changed preferences reach the disk: changes made during a frame are held in memory
 * and written together at its end, while a change outside a frame is written at once. A pause or
 * another writer's batch can write them earlier. FrameWork lets a test run a lambda inside
 * Engine::RunFrame, which is how the tests get into the middle of a frame. The fixture opens the
 * store on a scratch file, and tests open it again to read back what was really saved.
 */
#include "engine/storage/StoredPreferences.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/storage/AtomicFile.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>

namespace {

using engine::StoredPreferences;

// Runs the given work in its Update, once a frame.
class FrameWork : public engine::Component {
public:
    // May be empty; tests set it to nullptr so that later frames do nothing.
    std::function<void()> work;
    void Update() override {
        if (work) work();
    }
};

class StoredPreferencesFrameTest : public ::testing::Test {
protected:
    void SetUp() override { StoredPreferences::Open(Path()); }
    void TearDown() override { StoredPreferences::Close(); }
    [[nodiscard]] std::filesystem::path Path() const { return scratch_ / "prefs.json"; }
    // A file that cannot be read gives empty text, so a search in it finds nothing instead of
    // failing.
    [[nodiscard]] std::string FileText() const { return engine::AtomicFile::ReadText(Path()).value_or(""); }

    support::ScratchFolder scratch_;
};

TEST_F(StoredPreferencesFrameTest, AFramesChangesAreReadAtOnceAndWrittenTogetherAtItsEnd) {
    engine::Engine engine;
    auto& frame = engine::GameObject::Create("Frame").AddComponent<FrameWork>();
    std::string fileDuringFrame;
    frame.work = [&] {
        StoredPreferences::SetInt("days", 3);
        StoredPreferences::SetString("date", "2026/3/15");
        // The new value is readable inside the frame, although the file text taken next does not
        // hold it yet.
        EXPECT_EQ(StoredPreferences::GetInt("days"), 3);
        fileDuringFrame = FileText();
    };
    engine.RunFrame();
    EXPECT_EQ(fileDuringFrame.find("days"), std::string::npos);
    EXPECT_NE(FileText().find("\"days\""), std::string::npos);
    EXPECT_NE(FileText().find("2026/3/15"), std::string::npos);

    // A pause writes what the frame changed so far, as the app may be ended without another frame.
    frame.work = [&] {
        StoredPreferences::SetInt("days", 2);
        engine.SendApplicationPause(true);
        // Taken inside the frame, straight after the pause. Read after RunFrame, the file would
        // hold the 2 anyway and would prove nothing about the pause.
        fileDuringFrame = FileText();
        // Has to stay the last statement, as it replaces the lambda that is running, along with
        // its captures.
        frame.work = nullptr;
    };
    engine.RunFrame();
    StoredPreferences::Open(Path());
    EXPECT_EQ(StoredPreferences::GetInt("days"), 2);
    EXPECT_NE(fileDuringFrame.find("\"value\":2"), std::string::npos) << fileDuringFrame;
}

TEST_F(StoredPreferencesFrameTest, OutsideAFrameEveryChangeIsWrittenAtOnce) {
    StoredPreferences::SetInt("days", 4);
    EXPECT_NE(FileText().find("\"days\""), std::string::npos);
}

TEST_F(StoredPreferencesFrameTest, AFramesChangesCanGoOutInAnotherWritersBatch) {
    EXPECT_FALSE(StoredPreferences::Unsaved()) << "nothing waits outside a frame";
    engine::Engine engine;
    auto& frame = engine::GameObject::Create("Frame").AddComponent<FrameWork>();
    bool batchWritten = true;
    frame.work = [&] {
        StoredPreferences::SetInt("days", 3);
        const auto unsaved = StoredPreferences::Unsaved();
        // The value is dereferenced next, so an empty one must stop here. ASSERT leaves just the
        // lambda; the frame and the test go on.
        ASSERT_TRUE(unsaved);
        EXPECT_EQ(unsaved->path, Path());
        // MarkSaved follows only a write that succeeded, because it clears the unsaved state, as
        // the next check shows.
        if (batchWritten && engine::AtomicFile::Write(unsaved->path, unsaved->text))
            StoredPreferences::MarkSaved();
        EXPECT_NE(batchWritten, StoredPreferences::HasUnsavedChanges());
    };
    engine.RunFrame();
    StoredPreferences::Open(Path());
    EXPECT_EQ(StoredPreferences::GetInt("days"), 3);

    // A batch that did not write the file leaves the changes to the frame's end.
    batchWritten = false;
    frame.work = [&] {
        StoredPreferences::SetInt("days", 2);
        // Asking for the unsaved text does not count as saving it: without MarkSaved, the end of
        // the frame still writes the 2.
        EXPECT_TRUE(StoredPreferences::Unsaved());
        frame.work = nullptr;
    };
    engine.RunFrame();
    StoredPreferences::Open(Path());
    EXPECT_EQ(StoredPreferences::GetInt("days"), 2);
}

TEST_F(StoredPreferencesFrameTest, AKillBeforeTheFrameEndsLosesOnlyThatFramesPreferences) {
    const auto record = scratch_ / "TRAINING" / "20260315100000.json";
    // Runs in the child process of the death test. Its first frame ends normally and puts 10 on
    // disk; the second sets 7 and is killed before its end. SIGKILL cannot be caught, so no
    // destructor or later write can save the 7. The record goes straight through AtomicFile and is
    // complete before the kill.
    const auto killedMidFrame = [&] {
        engine::Engine engine;
        auto& frame = engine::GameObject::Create("Frame").AddComponent<FrameWork>();
        frame.work = [] { StoredPreferences::SetInt("remaining", 10); };
        engine.RunFrame();
        frame.work = [&] {
            StoredPreferences::SetInt("remaining", 7);
            engine::AtomicFile::Write(record, "{\"fraction\":20}");
            std::raise(SIGKILL);
        };
        engine.RunFrame();
    };
    EXPECT_EXIT(killedMidFrame(), ::testing::KilledBySignal(SIGKILL), "");
    // The child's memory is gone and this process still has the store from SetUp, so the file is
    // opened again to see what the child left.
    StoredPreferences::Open(Path());
    EXPECT_EQ(StoredPreferences::GetInt("remaining"), 10);
    EXPECT_EQ(engine::AtomicFile::ReadText(record), "{\"fraction\":20}");
}

} // namespace

namespace {

TEST_F(StoredPreferencesFrameTest, AFrameThatChangesTheNotificationsTooWritesBothInOneBatch) {
    engine::notify::NotificationCenter::Open(scratch_ / "notifications.json");
    engine::Engine engine;
    auto& frame = engine::GameObject::Create("Frame").AddComponent<FrameWork>();
    // Returns how many syncs one frame cost. The counter is compared with its value just before
    // the frame, so syncs from earlier work do not matter.
    const auto syncsOfAFrame = [&](std::function<void()> work) {
        frame.work = std::move(work);
        const long before = engine::AtomicFile::SyncsDone();
        engine.RunFrame();
        frame.work = nullptr;
        return engine::AtomicFile::SyncsDone() - before;
    };
    const engine::notify::NotificationChannel channel{"reminders", "Reminders",
                                                      engine::notify::Importance::Default, "daily"};

    // Three notification calls and one preference change touch two files, yet the whole frame
    // costs 2 syncs.
    EXPECT_EQ(
        syncsOfAFrame([&] {
            engine::notify::NotificationCenter::CancelAllNotifications();
            engine::notify::NotificationCenter::RegisterNotificationChannel(channel);
            engine::notify::NotificationCenter::SendNotification({"Train", "today", {}, {}}, "reminders");
            StoredPreferences::SetInt("id", 1);
        }),
        2);
    EXPECT_NE(engine::AtomicFile::ReadText(scratch_ / "notifications.json").value_or("").find("Train"),
              std::string::npos);
    EXPECT_NE(FileText().find("\"id\""), std::string::npos);
    // A change that ends where it began is not written again.
    EXPECT_EQ(
        syncsOfAFrame([&] { engine::notify::NotificationCenter::RegisterNotificationChannel(channel); }), 0);
    // The fixture closes the preferences only, so the notification store opened here is closed
    // here.
    engine::notify::NotificationCenter::Close();
}

} // namespace
