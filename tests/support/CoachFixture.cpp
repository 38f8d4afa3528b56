#include "support/CoachFixture.h"

#include "screens/training/CoachHandler.h"
#include "screens/training/CoachScenes.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/net/Reachability.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/EventSystem.h"

#include <fstream>

namespace support {

void CoachFixture::SetUp() {
    DeviceServicesFixture::SetUp();
    engine::net::Reachability::SetOverride(engine::net::NetworkReachability::NotReachable);
    // Restart reuses this fixture object, so counts from the previous case would otherwise carry
    // over.
    loads_->clear();
    bridge_ = std::make_unique<RecordingBridge>();
    bridge_->externalStoragePath = (scratch() / "sdcard").string();
    std::filesystem::create_directories(scratch() / "sdcard");
    for (const char* name : {"bm03", "bm05", "bm07", "bm03_guide", "TrainingResult"}) {
        // The builder holds its own reference to the map, and name points to a string literal, so
        // both stay valid whenever the scene is built. A first load creates the entry at 0 and
        // raises it to 1.
        engine::SceneRegistry::Register(name, [loads = loads_, name](engine::Scene& scene) {
            ++(*loads)[name];
            scene.CreateRoot(std::string("StandIn_") + name);
        });
    }
}

void CoachFixture::RegisterCoach() {
    RegisterCoachScenes(assets());
}

void CoachFixture::TearDown() {
    engine::net::Reachability::SetOverride(std::nullopt);
    DeviceServicesFixture::TearDown();
    // Reset after the base teardown, so the bridge still exists while the engine and its scenes
    // are taken down.
    bridge_.reset();
}

// A null member leaves that field at its default, which lets a test model an absent value. The
// count is text: three items give "3".
std::shared_ptr<CoachCourseListJsonObject::Root> CoachFixture::Course(const std::vector<Item>& items) {
    auto course = std::make_shared<CoachCourseListJsonObject::Root>();
    course->count = std::to_string(items.size());
    for (const auto& item : items) {
        auto data = std::make_shared<CoachCourseListJsonObject::Data>();
        if (item.trainingType) data->trainingType = item.trainingType;
        if (item.trainingTime) data->trainingTime = item.trainingTime;
        if (item.difficulty) data->difficulty = item.difficulty;
        if (item.isFinished) data->isFinished = item.isFinished;
        data->isAI = item.isAI;
        course->data.push_back(data);
    }
    return course;
}

void CoachFixture::StartCourse(std::shared_ptr<CoachCourseListJsonObject::Root> course, bool isLoop) {
    // Additive keeps the "Host" scene loaded; its component runs the routine below.
    engine::SceneManager::LoadScene(Common::CoachHandler::kSceneName, engine::LoadSceneMode::Additive);
    RunFrames(1);
    auto* coach = Common::CoachHandler::Instance();
    // A failed ASSERT leaves only this function, so the calling test carries on unless it checks
    // for a fatal failure. The same holds in Tap.
    ASSERT_NE(coach, nullptr);
    host().StartRoutine(coach->InitializeAndStart(std::move(course), isLoop));
    RunFrames(10);
}

void CoachFixture::Tap(const std::string& path) {
    auto* object = Find(path);
    ASSERT_NE(object, nullptr) << path;
    const auto result = engine::ui::EventSystem::Tap(*object);
    ASSERT_TRUE(result.pressed) << path << ": " << result.reason;
    RunFrames(10);
}

// Uses find because operator[] would add an entry for a scene that was never loaded.
int CoachFixture::LoadsOf(const std::string& scene) const {
    auto found = loads_->find(scene);
    return found == loads_->end() ? 0 : found->second;
}

std::vector<std::string> CoachFixture::Toasts() const {
    std::vector<std::string> toasts;
    for (const auto& call : bridge_->CallsTo("DisplayToast"))
        toasts.push_back(call.arguments.at(0));
    return toasts;
}

std::filesystem::path CoachFixture::SharedFile() const {
    return scratch() / "sdcard" / "QuelmarTable" / "quelmarTable.csv";
}

void CoachFixture::WriteSharedFile(const std::string& json) const {
    std::filesystem::create_directories(SharedFile().parent_path());
    // The temporary stream is closed at the end of the statement, so the file is complete when
    // this returns.
    std::ofstream(SharedFile(), std::ios::binary) << "\xEF\xBB\xBF" << json;
}

} // namespace support
