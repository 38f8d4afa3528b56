/*
 * Checks the window in two settings: alone, with input injected through Dispatch and frames handed
 * to Present, and attached to a running engine that asks it for a frame each time round. The first
 * fixture records what the callbacks receive; the second counts how often the draw list is asked
 * for. Pixels are read back from the last frame, so nothing has to be visible.
 */
#include "engine/render/Window.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace engine::render;
using Kind = Window::Input::Kind;

namespace {

// Runs on SDL's display-less video driver, so it needs no screen.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver is chosen through the environment, so this has to come before Open. The
        // callbacks are set only after the first pump, which keeps events from the opening out of
        // the recorded lists.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window_ = Window::Open({.title = "test", .width = 1200, .height = 600}, text_, sprites_);
        ASSERT_NE(window_, nullptr);
        window_->PumpEvents(); // whatever the driver reports on opening
        window_->onPointer = [this](const PointerEvent& e) { pointers_.push_back(e); };
        window_->onClose = [this] { ++closes_; };
        window_->onPause = [this](bool paused) { pauses_.push_back(paused); };
    }

    // The renderer and the sprites are declared before the window that is opened with them, so
    // they are destroyed after it.
    TextRenderer text_{"/nonexistent/font.ttc"};
    SpriteBook sprites_;
    std::unique_ptr<Window> window_;
    std::vector<PointerEvent> pointers_;
    std::vector<bool> pauses_;
    int closes_ = 0;
};

} // namespace

TEST_F(WindowTest, PointerInputArrivesAsLogicalPoints) {
    // 1200x600 shows the screen at 0.390625 scale between 200-pixel bars.
    struct Case {
        Window::Input input;
        PointerEvent expected;
    };
    // The scale is 600 / 1536. A point loses the bar first and is then divided: (600 - 200) /
    // 0.390625 = 1024. On the left bar, (100 - 200) / 0.390625 = -256, so such points are passed
    // on with a negative x and not clamped.
    const Case cases[] = {
        {{Kind::PointerDown, 600, 300, 0}, {PointerEvent::Type::Down, 1024, 768, 0}},
        {{Kind::PointerMove, 200, 0, 0}, {PointerEvent::Type::Move, 0, 0, 0}},
        {{Kind::PointerUp, 1000, 600, 3}, {PointerEvent::Type::Up, 2048, 1536, 3}},
        {{Kind::PointerDown, 100, 300, 0}, {PointerEvent::Type::Down, -256, 768, 0}}, // on a bar
    };
    for (const Case& c : cases)
        window_->Dispatch(c.input);
    // This has to stop the test on a mismatch, because the loop below indexes both lists by the
    // same number.
    ASSERT_EQ(pointers_.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(pointers_[i].type, cases[i].expected.type) << i;
        EXPECT_FLOAT_EQ(pointers_[i].x, cases[i].expected.x) << i;
        EXPECT_FLOAT_EQ(pointers_[i].y, cases[i].expected.y) << i;
        EXPECT_EQ(pointers_[i].pointerId, cases[i].expected.pointerId) << i;
    }
}

TEST_F(WindowTest, CloseAndFocusChangesReachTheirCallbacks) {
    for (Kind kind : {Kind::FocusLost, Kind::FocusGained, Kind::Close})
        window_->Dispatch({kind});
    EXPECT_EQ(pauses_, (std::vector<bool>{true, false}));
    EXPECT_EQ(closes_, 1);
    EXPECT_TRUE(pointers_.empty());
}

TEST_F(WindowTest, PresentDrawsTheFrameAtTheWindowSize) {
    DrawList list;
    list.Add(DrawRect{{0, 0, 2048, 1536}, {1, 1, 1, 1}});
    window_->Present(list);
    window_->PumpEvents();
    const Image& frame = window_->lastFrame();
    ASSERT_EQ(frame.width(), 1200);
    ASSERT_EQ(frame.height(), 600);
    // x = 100 lies in the left bar, which the white rectangle covering the whole logical screen
    // does not reach.
    EXPECT_EQ(frame.At(100, 300), SoftwareCanvas::kBarColor);
    EXPECT_EQ(frame.At(600, 300), (Rgba8{255, 255, 255, 255}));
}

TEST_F(WindowTest, AnUnchangedListUploadsNothingAndAChangeOnlyWhatItChanged) {
    DrawList list;
    list.Add(DrawRect{{0, 0, 2048, 1536}, {1, 1, 1, 1}});
    list.Add(DrawRect{{100, 100, 200, 200}, {0, 0, 1, 1}});
    window_->Present(list);
    const std::size_t whole = window_->lastFrame().bytes().size();
    EXPECT_EQ(window_->lastUploadBytes(), whole);
    window_->Present(list);
    EXPECT_EQ(window_->lastUploadBytes(), 0u);

    DrawList moved;
    moved.Add(DrawRect{{0, 0, 2048, 1536}, {1, 1, 1, 1}});
    moved.Add(DrawRect{{100, 100, 200, 200}, {1, 0, 0, 1}});
    window_->Present(moved);
    EXPECT_GT(window_->lastUploadBytes(), 0u);
    // The square is about 78 pixels a side, roughly 6,100 of 720,000 pixels or under one percent.
    // A limit of a twentieth leaves room for a larger changed area but not for a full upload.
    EXPECT_LT(window_->lastUploadBytes(), whole / 20);
    // 1200x600 shows the screen at 0.390625 scale from x = 200: the square is near (259, 59).
    EXPECT_EQ(window_->lastFrame().At(259, 59), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(window_->lastFrame().At(600, 300), (Rgba8{255, 255, 255, 255}));
}

namespace {

// Writes into a list owned by the test, which must outlive any pause call made to this component.
class PauseRecorder : public engine::Component {
public:
    explicit PauseRecorder(std::vector<bool>& seen) : seen_(seen) {}
    void OnApplicationPause(bool paused) override { seen_.push_back(paused); }

private:
    std::vector<bool>& seen_;
};

class AttachedWindowTest : public support::EngineFixture {
protected:
    void SetUp() override {
        support::EngineFixture::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window_ = Window::Open({.width = 1024, .height = 768}, text_, sprites_);
        ASSERT_NE(window_, nullptr);
        // The rectangle covers the left half of the logical screen. At 1024x768 the scale is one
        // half with no bars, so x = 100 is red and x = 900 shows the black background.
        frame_.Add(DrawRect{{0, 0, 1024, 1536}, {1, 0, 0, 1}});
        // The list is returned by reference, so it has to be a member that outlives the call. The
        // counter shows how many frames asked for it.
        window_->AttachTo(engine(), [this]() -> const DrawList& {
            ++framesAsked_;
            return frame_;
        });
    }
    void TearDown() override {
        // The window is attached to the engine, so it goes first, before the base fixture is torn
        // down.
        window_.reset();
        support::EngineFixture::TearDown();
    }

    TextRenderer text_{"/nonexistent/font.ttc"};
    SpriteBook sprites_;
    std::unique_ptr<Window> window_;
    DrawList frame_;
    int framesAsked_ = 0;
};

} // namespace

TEST_F(AttachedWindowTest, PresentsEveryFrameAndQuitsOnClose) {
    RunFrames(3);
    EXPECT_EQ(framesAsked_, 3);
    EXPECT_EQ(window_->lastFrame().At(100, 100), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(window_->lastFrame().At(900, 100), (Rgba8{0, 0, 0, 255}));
    window_->Dispatch({Kind::Close});
    // The request is visible straight after Dispatch, without running another frame.
    EXPECT_TRUE(engine().quitRequested());
    EXPECT_EQ(engine().exitCode(), 0);
}

TEST_F(AttachedWindowTest, FocusChangesPauseAndResumeTheApplication) {
    std::vector<bool> seen;
    auto& object = engine::GameObject::Create("Listener");
    object.AddComponent<PauseRecorder>(seen);
    RunFrames(1);
    window_->Dispatch({Kind::FocusLost});
    window_->Dispatch({Kind::FocusGained});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(AttachedWindowTest, DetachedWindowLeavesTheFrameLoop) {
    window_->Detach();
    RunFrames(2);
    EXPECT_EQ(framesAsked_, 0);
}
