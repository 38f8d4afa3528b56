#pragma once

#include "support/DeviceServicesFixture.h"
#include "support/RecordingBridge.h"

#include "core/CoachCourseListJsonObject.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

// The device services fixture with the coach's scenes, a recording plug-in whose installed apps the
// test chooses, the device offline, and stand-ins for the game, guide and result scenes that count how
// often each was loaded.
class CoachFixture : public DeviceServicesFixture {
protected:
    static constexpr const char* kLauncher = "com.korvantis.movarix";

    void SetUp() override;
    void TearDown() override;
    void RegisterCoach() override;

    // One item: {trainingType, trainingTime, difficulty, isFinished, isAI}.
    struct Item {
        const char* trainingType;
        const char* trainingTime;
        const char* difficulty;
        const char* isFinished;
        bool isAI = true;
    };
    [[nodiscard]] static std::shared_ptr<CoachCourseListJsonObject::Root>
    Course(const std::vector<Item>& items);

    // Loads "Coach" and starts the course on the host, as the training deep link does.
    void StartCourse(std::shared_ptr<CoachCourseListJsonObject::Root> course, bool isLoop = false);
    // Taps the object at path through hit testing, then runs a few frames.
    void Tap(const std::string& path);
    [[nodiscard]] int LoadsOf(const std::string& scene) const;
    [[nodiscard]] std::vector<std::string> Toasts() const;
    // The external storage folder; the shared file goes in its "QuelmarTable" folder.
    [[nodiscard]] std::filesystem::path SharedFile() const;
    void WriteSharedFile(const std::string& json) const;

    // A fresh engine, plug-in and data folder for the next case of a table.
    void Restart() {
        TearDown();
        SetUp();
    }

    [[nodiscard]] RecordingBridge& bridge() const { return *bridge_; }

private:
    std::unique_ptr<RecordingBridge> bridge_;
    std::shared_ptr<std::map<std::string, int>> loads_ = std::make_shared<std::map<std::string, int>>();
};

} // namespace support
