/*
 * Checks the JSON description of the loaded scenes, both in memory and written to disk. The first
 * test builds controls in various states and looks them up in the dump by path. The second reads a
 * written file back, then makes a write fail and checks the log.
 */
#include "engine/ui/UiDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "support/LogCapture.h"
#include "support/UiFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace engine;
using namespace engine::ui;
using ::testing::Contains;

namespace {

class UiDumpTest : public support::UiFixture {
protected:
    // Returns the first object with this path, or null. The pointer leads into dump, so dump must
    // outlive it.
    static const nlohmann::json* Object(const nlohmann::json& dump, const std::string& path) {
        for (const auto& scene : dump["scenes"])
            for (const auto& object : scene["objects"])
                if (object["path"] == path) return &object;
        return nullptr;
    }
};

TEST_F(UiDumpTest, DescribesObjectsRectsTextsAndControlStates) {
    auto& canvas = MakeCanvas(NewScene("Settings"), "Canvas");
    MakeButton(canvas, "Save", "儲存", {100, 200, 400, 160}).SetInteractable(false);
    MakeToggle(canvas, "Remind", "提醒", {100, 400, 400, 100}).SetIsOnWithoutNotify(true);
    MakeSlider(canvas, "Minutes", {100, 600, 800, 100}, 1, 60, 10);
    auto& hidden = MakeText(canvas, "Hint", "說明", {0, 0, 10, 10});
    // Inactive objects must still appear in the dump. The label below this toggle is not switched
    // off itself, but reports inactive in the hierarchy through its parent.
    canvas.gameObject().Find("Remind")->SetActive(false);
    hidden.gameObject().SetActive(false);

    const nlohmann::json dump = UiDump::ScenesToJson();
    ASSERT_EQ(dump["scenes"].size(), 1u);
    EXPECT_EQ(dump["scenes"][0]["name"], "Settings");
    const auto* save = Object(dump, "Settings:/Canvas/Save");
    ASSERT_NE(save, nullptr);
    // JSON numbers compare by value, so the whole numbers here also match floating-point ones.
    EXPECT_EQ((*save)["rect"], (nlohmann::json{{"x", 100}, {"y", 200}, {"w", 400}, {"h", 160}}));
    EXPECT_EQ((*save)["interactable"], false);
    EXPECT_THAT((*save)["components"], Contains("engine::ui::Button"));
    EXPECT_EQ((*Object(dump, "Settings:/Canvas/Save/Text"))["text"], "儲存");
    const auto* remind = Object(dump, "Settings:/Canvas/Remind");
    EXPECT_EQ((*remind)["isOn"], true);
    EXPECT_EQ((*remind)["activeSelf"], false);
    EXPECT_EQ((*Object(dump, "Settings:/Canvas/Remind/Label"))["activeInHierarchy"], false);
    EXPECT_EQ((*Object(dump, "Settings:/Canvas/Minutes"))["value"], 10);
    EXPECT_EQ((*Object(dump, "Settings:/Canvas/Hint"))["text"], "說明");
}

TEST_F(UiDumpTest, WritesAFileOrLogsWhyNot) {
    MakeCanvas(NewScene("Menu"), "Canvas");
    // The process id keeps test processes running at the same time from writing to the same file.
    const auto file =
        std::filesystem::temp_directory_path() / ("pellora-dump-" + std::to_string(::getpid()) + ".json");
    ASSERT_TRUE(UiDump::Write(file));
    std::ifstream in(file);
    EXPECT_EQ(nlohmann::json::parse(in)["scenes"][0]["objects"][0]["path"], "Menu:/Canvas");
    std::filesystem::remove(file);

    // Capturing starts only after the successful write, so the error found below comes from the
    // failed one.
    support::LogCapture log;
    // The parent folder does not exist, so the file cannot be opened. The failure is returned as
    // false, and the log names the path.
    EXPECT_FALSE(UiDump::Write("/nonexistent-folder/dump.json"));
    EXPECT_TRUE(log.HasError("/nonexistent-folder/dump.json"));
}

} // namespace
