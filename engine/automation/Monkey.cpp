/*
 * Drives the app with random input from a seeded generator and records each action as a script
 * line, so that a failing run can be replayed. Run sends one event at a time, then deals with a
 * quit, reads the errors logged meanwhile, asks the hook's own check and, at intervals, tries the
 * way home. A log sink fills errors_ and UnexpectedError empties it, while the sending methods
 * fill script_. Hook functions may be unset, so each is tested before it is called.
 */
#include "engine/automation/Monkey.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::automation {
namespace {

// Out of a hundred events.
constexpr int kControlTaps = 40;
constexpr int kCanvasTaps = 25;
constexpr int kDrags = 15;
constexpr int kBackPresses = 12;
// The rest are pauses, long enough for a game's time to run out now and then.
constexpr int kMostPauseFrames = 20 * 60;
// Longest run of frames after an event that is not itself a pause.
constexpr int kMostSettleFrames = 20;
// How often the way home is tried, and how many back presses (a second apart) it may take.
constexpr int kBackHomeEvery = 500;
constexpr int kMostBackPresses = 20;
// One try at the way home therefore takes at most 20 x 60 = 1200 frames.
constexpr int kFramesBetweenBackPresses = 60;

// Touch and Drag round their coordinates first, so the text names exactly the point the hooks
// receive.
std::string Number(float value) {
    return std::to_string(static_cast<int>(std::lround(value)));
}

// Removes the error sink when the run ends, however it ends.
class ErrorSink {
public:
    // The sink keeps a reference to the vector, which therefore has to outlive this object. Lines
    // are copied into it, as a string_view does not own its text.
    explicit ErrorSink(std::vector<std::string>& errors)
        : token_(Log::AddSink([&errors](LogLevel level, std::string_view line) {
              if (level == LogLevel::Error) errors.emplace_back(line);
          })) {}
    ~ErrorSink() { Log::RemoveSink(token_); }
    // A copy would remove the same sink token a second time.
    ErrorSink(const ErrorSink&) = delete;
    ErrorSink& operator=(const ErrorSink&) = delete;

private:
    std::uint64_t token_;
};

} // namespace

Monkey::Monkey(Engine& engine, const AutomationHooks& hooks, std::uint32_t seed)
    : engine_(engine), hooks_(hooks), random_(seed) {}

std::string Monkey::Run(int events) {
    ErrorSink sink(errors_);
    for (int event = 1; event <= events; ++event) {
        SendOne();
        sent_ = event;
        // With a relaunch hook the run goes on after a quit. Without one the quit ends the loop
        // but is no fault in itself; monkeyFinish still has its say.
        if (engine_.quitRequested() && !Relaunch()) {
            script_.push_back("# the app quit here");
            break;
        }
        // The log is read after each event, so an error is reported with the event it followed.
        // The later checks run only while no fault is found, which keeps the first one.
        std::string fault = UnexpectedError();
        if (fault.empty() && hooks_.monkeyCheck) fault = hooks_.monkeyCheck();
        // The last event also tries the way home: a run of 1200 events does so after 500, 1000 and
        // 1200.
        if (fault.empty() && (event % kBackHomeEvery == 0 || event == events)) fault = BackHome();
        if (!fault.empty())
            return "after event " + std::to_string(event) + " (" + script_.back() + "): " + fault;
    }
    if (hooks_.monkeyFinish) {
        std::string fault = hooks_.monkeyFinish();
        if (!fault.empty()) return "at the end: " + fault;
    }
    return {};
}

void Monkey::SendOne() {
    const float width = render::kScreenWidth, height = render::kScreenHeight;
    // The shares add up to ranges of the roll: 0-39 a control, 40-64 any canvas point, 65-79 a
    // drag, 80-91 a back press, and 92-99 a pause.
    const int roll = Between(0, 99);
    if (roll < kControlTaps) {
        const auto points =
            hooks_.controlPoints ? hooks_.controlPoints() : std::vector<std::pair<float, float>>{};
        // Without any control points the event is not lost; a random canvas point is touched
        // instead.
        if (!points.empty()) {
            const auto& [x, y] =
                points[static_cast<std::size_t>(Between(0, static_cast<int>(points.size()) - 1))];
            Touch(x, y);
        } else
            Touch(Between(0.0f, width - 1), Between(0.0f, height - 1));
    } else if (roll < kControlTaps + kCanvasTaps)
        Touch(Between(0.0f, width - 1), Between(0.0f, height - 1));
    else if (roll < kControlTaps + kCanvasTaps + kDrags)
        Drag(Between(0.0f, width - 1), Between(0.0f, height - 1), Between(0.0f, width - 1),
             Between(0.0f, height - 1));
    else if (roll < kControlTaps + kCanvasTaps + kDrags + kBackPresses)
        Back();
    else {
        Frames(Between(60, kMostPauseFrames));
        return;
    }
    // Gives the app a few frames to react before Run checks it. A pause has returned already,
    // being frames itself.
    Frames(Between(1, kMostSettleFrames));
}

void Monkey::Touch(float x, float y) {
    // Rounded before both recording and sending, so a replay hits the same point. Random
    // coordinates stay below width - 1 and height - 1, so rounding cannot push them off the
    // canvas.
    x = std::round(x);
    y = std::round(y);
    script_.push_back("touch " + Number(x) + " " + Number(y));
    if (!hooks_.pointerDown || !hooks_.pointerUp) return;
    hooks_.pointerDown(x, y);
    hooks_.pointerUp(x, y);
}

void Monkey::Drag(float fromX, float fromY, float toX, float toY) {
    fromX = std::round(fromX), fromY = std::round(fromY), toX = std::round(toX), toY = std::round(toY);
    script_.push_back("drag " + Number(fromX) + " " + Number(fromY) + " " + Number(toX) + " " + Number(toY));
    if (!hooks_.pointerDown || !hooks_.pointerMove || !hooks_.pointerUp) return;
    // As the script's drag does it, so the replay meets the same frames.
    hooks_.pointerDown(fromX, fromY);
    engine_.RunFrame();
    for (int step = 1; step <= ScriptDriver::kDragSteps; ++step) {
        // Reaches exactly 1 at the last step, so the final move is on the end point before the
        // release there.
        const float t = static_cast<float>(step) / ScriptDriver::kDragSteps;
        hooks_.pointerMove(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
        engine_.RunFrame();
    }
    hooks_.pointerUp(toX, toY);
    engine_.RunFrame();
}

void Monkey::Back() {
    script_.push_back("back");
    if (hooks_.back) hooks_.back();
}

bool Monkey::Relaunch() {
    if (!hooks_.relaunch) return false;
    script_.push_back("relaunch");
    // The request has to be cleared, or Run and BackHome would take the restarted app for one that
    // has quit again.
    engine_.CancelQuit();
    hooks_.relaunch();
    // As the script's relaunch: one frame for the start-up scene to load.
    engine_.RunFrame();
    ++relaunches_;
    return true;
}

void Monkey::Frames(int count) {
    // Waiting between events goes through here to be recorded. The frames inside a drag or
    // relaunch are not, because those script commands run them themselves.
    script_.push_back("frames " + std::to_string(count));
    engine_.RunFrames(count);
}

std::string Monkey::BackHome() {
    if (!hooks_.awayFromHome) return {};
    std::string away = hooks_.awayFromHome();
    // An empty text from awayFromHome means home, so an app already there gets no back press. A
    // quit on the way also ends the try without a fault.
    for (int press = 0; press < kMostBackPresses && !away.empty() && !engine_.quitRequested(); ++press) {
        Back();
        Frames(kFramesBetweenBackPresses);
        if (std::string fault = UnexpectedError(); !fault.empty()) return fault;
        away = hooks_.awayFromHome();
    }
    if (away.empty() || engine_.quitRequested()) return {};
    return std::to_string(kMostBackPresses) + " back presses did not lead home from " + away;
}

std::string Monkey::UnexpectedError() {
    // Takes the lines and leaves errors_ empty for the sink to go on filling, so no line is judged
    // twice.
    const auto lines = std::exchange(errors_, {});
    for (const std::string& line : lines) {
        // A line is expected when it contains one of the fragments anywhere. An empty fragment
        // would match every line and silence this check.
        const bool expected = std::any_of(
            hooks_.expectedErrors.begin(), hooks_.expectedErrors.end(),
            [&line](const std::string& fragment) { return line.find(fragment) != std::string::npos; });
        if (!expected) return "an error in the log: " + line;
    }
    return {};
}

// The upper bound is excluded here but included in the int overload, which is why an index is
// drawn up to size - 1. Both arguments need the same type to pick an overload.
float Monkey::Between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
}

int Monkey::Between(int low, int high) {
    // The standard does not fix how distributions use the generator, so one seed may give another
    // run with a different standard library. The recorded script does not depend on that.
    return std::uniform_int_distribution<int>(low, high)(random_);
}

} // namespace engine::automation
