#include "engine/automation/FrameComposer.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/automation/ScriptParser.h"
#include "engine/automation/UiAutomationHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiBuilder.h"

#include "support/ScratchFolder.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// With the check on, a screenshot of a frame that is hard to read fails and names what is wrong; the
// picture is written either way, so it can be looked at. Without it, screenshots only take pictures.
class ScreenshotReadability : public support::UiFixture {
protected:
    std::string Shoot(bool check, const std::filesystem::path& file) {
        engine::automation::FrameComposer composer;
        engine::automation::ScriptDriver driver(engine(),
                                                engine::automation::UiAutomationHooks::Make(composer, check));
        auto parsed = engine::automation::ScriptParser::Parse("screenshot " + file.string());
        EXPECT_EQ(parsed.error, "");
        return driver.Run(parsed.commands).message;
    }
    support::ScratchFolder scratch;
};

TEST_F(ScreenshotReadability, AHardToReadFrameFailsTheCheckedScreenshot) {
    engine::Scene& scene = NewScene();
    auto& canvas = engine::ui::MakeCanvas(scene, "Canvas");
    auto& panel = engine::ui::MakePanel(canvas, "Panel", engine::ui::Anchor::Stretch, {1, 1, 1, 1});
    auto& faint = engine::ui::MakeText(panel, "Faint", "faint words", {100, 400, 800, 100});
    faint.SetColor({0.6f, 0.6f, 0.6f, 1});
    RunFrames(1);

    const auto failed = Shoot(true, scratch / "faint.png");
    EXPECT_NE(failed.find("Faint"), std::string::npos) << failed;
    EXPECT_NE(failed.find("contrast"), std::string::npos) << failed;
    EXPECT_TRUE(std::filesystem::exists(scratch / "faint.png"));
    EXPECT_EQ(Shoot(false, scratch / "unchecked.png"), "");

    faint.SetColor({0.1f, 0.1f, 0.1f, 1});
    RunFrames(1);
    EXPECT_EQ(Shoot(true, scratch / "readable.png"), "");
}

} // namespace
