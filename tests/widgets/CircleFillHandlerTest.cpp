#include "framework/widgets/CircleFillHandler.h"
#include "framework/widgets/QuarterCircleFillHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

#include "support/UiFixture.h"

#include <gtest/gtest.h>

namespace {

using KORVANTIS_UIPackage::CircleFillHandler;
using KORVANTIS_UIPackage::QuarterCircleFillHandler;

class CircleFillHandlerTest : public support::UiFixture {
protected:
    // Wires the three parts by hand, since the gauge works through these pointers. Each gauge gets
    // its own named scene and canvas.
    template <typename Gauge> Gauge& MakeGauge(const std::string& scene) {
        auto& canvas = engine::ui::MakeCanvas(NewScene(scene), "Canvas");
        auto& ring = engine::ui::MakeImage(canvas, "Ring", {0, 0, 200, 200});
        auto& gauge = ring.gameObject().template AddComponent<Gauge>();
        gauge.circleFillImage = &ring;
        gauge.fillHandler = &engine::ui::MakeRect(canvas, "Handler", {0, 0, 10, 10});
        gauge.handlerEdgeImage = &engine::ui::MakeRect(canvas, "Edge", {0, 0, 10, 10});
        return gauge;
    }
};

struct FillCase {
    const char* gauge;
    float value;
    float fill;
    float degrees;
};

TEST_F(CircleFillHandlerTest, TheFillAndTheHandlesFollowTheValueEveryFrame) {
    auto& full = MakeGauge<CircleFillHandler>("Full");
    auto& quarter = MakeGauge<QuarterCircleFillHandler>("Quarter");
    // A full gauge at 50 fills 0.5 and turns 180 degrees. The quarter gauge scales both by a
    // quarter, so 50 gives 0.125 and 45.
    const FillCase cases[] = {
        {"full", 50, 0.5f, 180}, {"quarter", 50, 0.125f, 45}, {"full", 100, 1, 360}, {"quarter", 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gauge) + " " + std::to_string(c.value));
        CircleFillHandler& gauge = std::string(c.gauge) == "full" ? full : quarter;
        gauge.fillValue = c.value;
        RunFrames(1);
        EXPECT_FLOAT_EQ(gauge.circleFillImage->fillAmount(), c.fill);
        // The handle turns by the negative angle and the edge by the positive one.
        EXPECT_FLOAT_EQ(gauge.fillHandler->localEulerAngles().z, -c.degrees);
        EXPECT_FLOAT_EQ(gauge.handlerEdgeImage->localEulerAngles().z, c.degrees);
    }
}

} // namespace
