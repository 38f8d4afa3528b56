/*
 * Runs the readability audit over small hand-built screens and looks for the findings it should,
 * and should not, report. A test builds its panels, runs a frame, then turns the findings into
 * strings and searches them by object name and problem. The contrast arithmetic that such
 * judgements rest on is checked separately with known colour pairs.
 */
#include "engine/ui/ReadabilityAudit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Contrast.h"
#include "engine/render/SpriteBook.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/UiBuilder.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

class ReadabilityAuditTest : public support::UiFixture {
protected:
    // Builds a new audit per call, so a second call after a change to the scene reports its
    // present state. A finding becomes the object, a space and the problem.
    std::vector<std::string> Problems() {
        ReadabilityAudit audit(text, sprites);
        std::vector<std::string> out;
        for (const auto& finding : audit.Run())
            out.push_back(finding.object + " " + finding.problem);
        return out;
    }
    // Both parts must occur in the same entry. The object is searched for in the whole string,
    // problem text included, so names in a test must not turn up in another object's finding.
    static bool Mentions(const std::vector<std::string>& problems, const std::string& object,
                         const std::string& what) {
        for (const auto& p : problems)
            if (p.find(object) != std::string::npos && p.find(what) != std::string::npos) return true;
        return false;
    }

    render::TextRenderer text;
    render::SpriteBook sprites;
};

} // namespace

TEST(Contrast, RatiosOfKnownPairs) {
    // White has luminance 1 and black 0: (1 + 0.05) / (0 + 0.05) = 21, the highest ratio there is.
    EXPECT_NEAR(render::Contrast::Ratio({0, 0, 0, 1}, {1, 1, 1, 1}), 21, 0.01);
    EXPECT_NEAR(render::Contrast::Ratio({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}), 1, 0.001);
    // Dark text on the home's orange day cell.
    EXPECT_GT(
        render::Contrast::Ratio({0.08f, 0.08f, 0.1f, 1}, {0xFB / 255.0f, 0xB0 / 255.0f, 0x3B / 255.0f, 1}),
        9.5);
    // Half-transparent black over white is mid grey.
    EXPECT_NEAR(render::Contrast::Over({0, 0, 0, 0.5f}, {1, 1, 1, 1}).r, 0.5f, 0.001);
}

TEST_F(ReadabilityAuditTest, FindsSmallTargetsFaintTextsAndTextsCutShort) {
    Scene& scene = NewScene();
    auto& canvas = MakeCanvas(scene, "Canvas");
    auto& panel = MakePanel(canvas, "Panel", Anchor::Stretch, {1, 1, 1, 1});
    MakeButton(panel, "Good", "OK", {100, 100, 400, 120});
    MakeButton(panel, "Tiny", "OK", {600, 100, 80, 80});
    // Grey 0.6 on white has a ratio of about 2.85.
    MakeText(panel, "Faint", "faint words", {100, 400, 800, 100}).SetColor({0.6f, 0.6f, 0.6f, 1});
    MakeText(panel, "Long", "a sentence far too long for this little box", {100, 600, 300, 60});
    MakeText(panel, "Small", "small print", {100, 800, 600, 100}, 30);
    auto& stimulus = MakeText(panel, "Stimulus", "紅", {100, 1000, 200, 200}, 120);
    // A pale red on white would be faint as well; marking the colour as content exempts it, since
    // the colour is what is being shown.
    stimulus.SetColor({1, 0.9f, 0.9f, 1});
    stimulus.SetColorIsContent(true);
    // A dialog dims everything under it: what it covers is not judged for contrast.
    auto& dim = MakePanel(canvas, "Dim", Anchor::Stretch, {0, 0, 0, 0.5f});
    // Covers x from 1200 to 1900, clear of the texts on the left, so those are affected by the
    // dimming alone.
    MakePanel(dim, "Dialog", Box{1200, 300, 700, 700}, {1, 1, 1, 1});
    RunFrames(1);

    auto problems = Problems();
    EXPECT_TRUE(Mentions(problems, "Tiny", "control takes taps on 80x80"));
    EXPECT_FALSE(Mentions(problems, "Good", "taps"));
    EXPECT_FALSE(Mentions(problems, "Good", "contrast"));
    EXPECT_FALSE(Mentions(problems, "Faint", "contrast")) << "under the dimming";
    EXPECT_TRUE(Mentions(problems, "Long", "cut short"));
    EXPECT_TRUE(Mentions(problems, "Small", "drawn at size 30"));
    EXPECT_FALSE(Mentions(problems, "Stimulus", "contrast"));

    // The canvas is the scene's first root. With the dimming gone the faint text has to be
    // reported, which shows that it was skipped before and not passed.
    scene.GetRootGameObjects()[0]->Find("Dim")->SetActive(false);
    // The audit needs a frame run after the change.
    RunFrames(1);
    problems = Problems();
    EXPECT_TRUE(Mentions(problems, "Faint", "contrast"));
    // No longer dimmed, so now it is the content mark alone that keeps this text out.
    EXPECT_FALSE(Mentions(problems, "Stimulus", "contrast"));
}

// A text's drawn lines keep clear of the screen's edges; its rect may reach them. Lines off the screen or
// outside their clip are not shown and not judged.
TEST_F(ReadabilityAuditTest, FindsTextsAtTheScreensEdge) {
    Scene& scene = NewScene();
    auto& canvas = MakeCanvas(scene, "Canvas");
    auto& panel = MakePanel(canvas, "Panel", Anchor::Stretch, {1, 1, 1, 1});
    // 1600 + 448 = 2048: the right-aligned line ends at the screen's right edge.
    MakeText(panel, "Right", "flush right", {1600, 600, 448, 100}, 48, TextAnchor::MiddleRight);
    // 1470 + 66 = 1536, the screen's bottom.
    MakeText(panel, "Bottom", "at the bottom", {600, 1470, 800, 66}, 48);
    // The rect touches both sides, but the centred line stays well inside them.
    MakeText(panel, "Centred", "centred in a rect that spans the screen", {0, 700, 2048, 100}, 48);
    // Starts at 2100, past the width of 2048, so no part of it is on screen.
    MakeText(panel, "Beyond", "off the screen", {2100, 700, 600, 100}, 48);
    RunFrames(1);

    const auto problems = Problems();
    EXPECT_TRUE(Mentions(problems, "Right", "screen's edge"));
    EXPECT_TRUE(Mentions(problems, "Bottom", "screen's edge"));
    EXPECT_FALSE(Mentions(problems, "Centred", "screen's edge"));
    EXPECT_FALSE(Mentions(problems, "Beyond", "screen's edge"));
}
