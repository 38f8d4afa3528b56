/*
 * Runs a parsed script against a live engine, one command after another, until one fails, the
 * script quits or the app quits with no relaunch ahead. Each command handler returns an empty
 * string on success or a reason, and Run turns the first reason into exit code 1 and a message
 * with the script line. Handlers reach scenes and files directly, but go through the hooks for
 * input, text, images and app control, and test a hook before calling it. Frames advance only when
 * a handler steps the engine, so what a command sees depends on the frames run by those before it.
 */
#include "engine/automation/ScriptDriver.h"

#include "engine/automation/Monkey.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Format.h"
#include "engine/data/Parse.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PathGlob.h"
#include "engine/storage/Paths.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <thread>

namespace engine::automation {
namespace {

constexpr const char* kNotAvailable = "not available in this build";

std::optional<double> ParseNumber(const std::string& text) {
    return Parse::Double(text);
}

// Compares whole path components and never touches the disk. So "saves/a..b" passes, while
// "saves/../x" is refused although it would resolve to a place inside the folder.
bool IsInsideFolder(const std::string& relative) {
    std::filesystem::path path(relative);
    if (path.is_absolute()) return false;
    return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

// Whether the app is started again after it quit: a relaunch comes before any command but frames (which
// run none while the app is quitting), as a monkey's replay has it.
bool RelaunchFollows(const std::vector<ScriptCommand>& commands, std::size_t next) {
    // With "frames 30" and then "relaunch" ahead the answer is true; with "frames 30" and then
    // "tap" it is false, as is the end of the script.
    for (; next < commands.size(); ++next) {
        if (commands[next].name == "relaunch") return true;
        if (commands[next].name != "frames") return false;
    }
    return false;
}

} // namespace

// The engine is held by reference and must outlive the driver; the hooks are the driver's own.
ScriptDriver::ScriptDriver(Engine& engine, AutomationHooks hooks)
    : engine_(engine), hooks_(std::move(hooks)) {}

// Stops at the first failing command, so later ones never run on a state they did not expect. An
// app that quits by itself ends the run with exit code 0 and outcome.quit still false, since only
// the quit command sets that flag.
ScriptOutcome ScriptDriver::Run(const std::vector<ScriptCommand>& commands) {
    ScriptOutcome outcome;
    for (std::size_t index = 0; index < commands.size(); ++index) {
        const ScriptCommand& command = commands[index];
        auto error = Execute(command, outcome.quit);
        std::string line = command.name;
        for (const auto& arg : command.args)
            line += " " + arg;
        // Recorded after Execute, so a monkey's replay holds the lines before it but not the
        // monkey line itself. Single spaces between arguments are enough to parse the line again,
        // as only a last argument can contain blanks.
        ran_.push_back(std::move(line));
        if (!error.empty()) {
            outcome.exitCode = 1;
            outcome.message =
                "script line " + std::to_string(command.line) + " (" + command.name + "): " + error;
            return outcome;
        }
        if (outcome.quit || (engine_.quitRequested() && !RelaunchFollows(commands, index + 1))) break;
    }
    return outcome;
}

// Handlers index args without checking its size. They rely on the parser's argument counts, so
// commands built any other way must keep to the same minimums.
std::string ScriptDriver::Execute(const ScriptCommand& c, bool& quit) {
    const auto& name = c.name;
    if (name == "frames" || name == "wait") {
        auto amount = ParseNumber(c.args[0]);
        if (!amount || *amount < 0) return "expected a non-negative number, got '" + c.args[0] + "'";
        // Seconds become frames at 60 a second, rounded to the nearest: "wait 0.5" runs 30 frames
        // and "wait 0.01" runs 1. This is a count of frames, not a measure of real time.
        int frames =
            name == "frames" ? static_cast<int>(*amount) : static_cast<int>(std::lround(*amount * 60.0));
        engine_.RunFrames(frames);
        return {};
    }
    if (name == "load") return Load(c);
    if (name == "unload") return Unload(c.args[0]);
    if (name == "wait-scene") return WaitScene(c);
    if (name == "wait-object") return WaitObject(c);
    if (name == "wait-file") return WaitFile(c);
    if (name == "tap") return Tap(c.args[0]);
    if (name == "tap-at") return TapAt(c);
    if (name == "drag") return Drag(c);
    if (name == "type") return Type(c);
    if (name == "expect-text") return ExpectText(c);
    if (name == "expect-active") return ExpectActive(c.args[0], true);
    if (name == "expect-inactive") return ExpectActive(c.args[0], false);
    if (name == "expect-scene")
        return SceneManager::IsLoaded(c.args[0]) ? std::string{} : "scene '" + c.args[0] + "' is not loaded";
    if (name == "expect-file") return ExpectFile(c);
    if (name == "expect-file-text") return ExpectFileText(c);
    if (name == "expect-fill") return ExpectFill(c);
    if (name == "deeplink") return DeepLink(c.args[0]);
    if (name == "touch") return Touch(c);
    if (name == "back") return Back();
    if (name == "relaunch") return Relaunch();
    if (name == "monkey") return RunMonkey(c);
    if (name == "dump") return Dump(c);
    if (name == "screenshot") return Screenshot(c.args[0]);
    if (name == "quit") {
        quit = true;
        return {};
    }
    return "unknown command";
}

// Starts the load and runs the engine until the operation is done or the default limit of 10
// seconds ends the wait.
std::string ScriptDriver::Load(const ScriptCommand& c) {
    auto mode = LoadSceneMode::Single;
    if (c.args.size() > 1) {
        if (c.args[1] == "additive")
            mode = LoadSceneMode::Additive;
        else if (c.args[1] != "single")
            return "mode must be single or additive, got '" + c.args[1] + "'";
    }
    auto operation = SceneManager::LoadSceneAsync(c.args[0], mode);
    engine_.RunUntil([&] { return operation->isDone(); }, kDefaultWaitSeconds);
    // Failure is tested before completion, so an operation that is done because it failed is not
    // reported as a loaded scene.
    if (operation->failed()) return "could not load scene '" + c.args[0] + "'";
    return operation->isDone() ? std::string{} : "scene '" + c.args[0] + "' did not finish loading";
}

std::string ScriptDriver::Unload(const std::string& scene) {
    if (!SceneManager::IsLoaded(scene)) return "scene '" + scene + "' is not loaded";
    auto operation = SceneManager::UnloadSceneAsync(scene);
    engine_.RunUntil([&] { return operation->isDone(); }, kDefaultWaitSeconds);
    // A timeout and a failed unload give the same message.
    return operation->isDone() && !operation->failed() ? std::string{} : "could not unload '" + scene + "'";
}

// A limit that is absent, not a number or negative falls back to 10 seconds. For "wait-scene Menu
// 3" index 1 gives 3; an explicit 0 is kept as 0.
double ScriptDriver::WaitLimit(const ScriptCommand& c, std::size_t index) const {
    if (c.args.size() <= index) return kDefaultWaitSeconds;
    auto limit = ParseNumber(c.args[index]);
    return limit && *limit >= 0 ? *limit : kDefaultWaitSeconds;
}

std::string ScriptDriver::WaitScene(const ScriptCommand& c) {
    const auto& scene = c.args[0];
    bool loaded = engine_.RunUntil([&] { return SceneManager::IsLoaded(scene); }, WaitLimit(c, 1));
    return loaded ? std::string{} : "scene '" + scene + "' did not load in time";
}

std::string ScriptDriver::WaitObject(const ScriptCommand& c) {
    const auto& path = c.args[0];
    // The path is looked up anew on each test, because the object may be created, replaced or
    // activated while frames run. An object under an inactive parent does not count as having
    // appeared.
    bool found = engine_.RunUntil(
        [&] {
            auto* object = FindObject(path);
            return object && object->activeInHierarchy();
        },
        WaitLimit(c, 1));
    return found ? std::string{} : "object '" + path + "' did not appear in time";
}

std::string ScriptDriver::WaitFile(const ScriptCommand& c) {
    const std::filesystem::path file(c.args[0]);
    // The deadline is fixed once on the steady clock, so changes to the system time neither
    // shorten nor stretch the wait.
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(WaitLimit(c, 1)));
    std::error_code error;
    // The file is tested before the deadline, so a limit of 0 still succeeds when it is already
    // there. With the error code overload a failed lookup does not throw; it counts as not there
    // yet and the wait goes on.
    while (!std::filesystem::exists(file, error)) {
        if (std::chrono::steady_clock::now() >= until)
            return "file '" + c.args[0] + "' did not appear in time";
        engine_.RunFrame();
        // Yields the processor between frames, so the process that makes the file gets time to
        // run.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

GameObject* ScriptDriver::FindObject(const std::string& path) const {
    return SceneManager::Find(path);
}

void ScriptDriver::SettleOneFrame() {
    engine_.RunFrame();
}

// Checks that the object exists and is active before the hook is called, so each of these causes
// gets its own message. A frame runs only after a successful tap, giving the app a chance to react
// before the next command.
std::string ScriptDriver::Tap(const std::string& path) {
    auto* object = FindObject(path);
    if (!object) return "no object '" + path + "'";
    if (!object->activeInHierarchy()) return "object '" + path + "' is not active";
    if (!hooks_.tapObject) return kNotAvailable;
    auto error = hooks_.tapObject(*object);
    if (error.empty()) SettleOneFrame();
    return error;
}

std::string ScriptDriver::TapAt(const ScriptCommand& c) {
    auto x = ParseNumber(c.args[0]);
    auto y = ParseNumber(c.args[1]);
    if (!x || !y) return "expected two numbers";
    if (!hooks_.tapAt) return kNotAvailable;
    auto error = hooks_.tapAt(static_cast<float>(*x), static_cast<float>(*y));
    if (error.empty()) SettleOneFrame();
    return error;
}

std::string ScriptDriver::Drag(const ScriptCommand& c) {
    // All four numbers and all three hooks are checked before the press, so a bad argument cannot
    // leave the pointer held down.
    std::array<float, 4> points{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        auto value = ParseNumber(c.args[i]);
        if (!value) return "expected four numbers, got '" + c.args[i] + "'";
        points[i] = static_cast<float>(*value);
    }
    if (!hooks_.pointerDown || !hooks_.pointerMove || !hooks_.pointerUp) return kNotAvailable;
    const auto [fromX, fromY, toX, toY] = points;
    hooks_.pointerDown(fromX, fromY);
    SettleOneFrame();
    for (int step = 1; step <= kDragSteps; ++step) {
        // t goes from 0.1 to 1.0 in ten steps. For "drag 0 0 100 50" the first move is to (10, 5)
        // and the last to (100, 50), the point of the release. With the frames after press and
        // release the drag takes 12 frames.
        const float t = static_cast<float>(step) / kDragSteps;
        hooks_.pointerMove(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
        SettleOneFrame();
    }
    hooks_.pointerUp(toX, toY);
    SettleOneFrame();
    return {};
}

std::string ScriptDriver::Type(const ScriptCommand& c) {
    auto* object = FindObject(c.args[0]);
    if (!object) return "no object '" + c.args[0] + "'";
    if (!hooks_.typeInto) return kNotAvailable;
    auto error = hooks_.typeInto(*object, c.args[1]);
    if (error.empty()) SettleOneFrame();
    return error;
}

std::string ScriptDriver::ExpectText(const ScriptCommand& c) {
    auto* object = FindObject(c.args[0]);
    if (!object) return "no object '" + c.args[0] + "'";
    if (!hooks_.textOf) return kNotAvailable;
    auto text = hooks_.textOf(*object);
    // No text at all is a different failure from an empty text, which goes on to the comparison
    // below.
    if (!text) return "object '" + c.args[0] + "' shows no text";
    // The match is exact, including case and inner spaces.
    return *text == c.args[1] ? std::string{} : "expected text '" + c.args[1] + "', found '" + *text + "'";
}

std::string ScriptDriver::ExpectFill(const ScriptCommand& c) {
    // A fill is a float and the script's number a double, so equality would fail for values such
    // as 0.1. Within this margin 0.496 passes for 0.5, and 0.49 does not.
    constexpr double kTolerance = 0.005;
    auto expected = ParseNumber(c.args[1]);
    if (!expected) return "expected a fill from 0 to 1, got '" + c.args[1] + "'";
    auto* object = FindObject(c.args[0]);
    if (!object) return "no object '" + c.args[0] + "'";
    if (!hooks_.fillOf) return kNotAvailable;
    auto fill = hooks_.fillOf(*object);
    if (!fill) return "object '" + c.args[0] + "' has no filled image";
    if (std::abs(*fill - *expected) <= kTolerance) return {};
    return "expected fill " + c.args[1] + ", found " + Format::Template("{0}", *fill);
}

// A missing object counts as inactive, so expect-inactive passes for a path that finds nothing,
// while expect-active reports that there is no such object.
std::string ScriptDriver::ExpectActive(const std::string& path, bool active) {
    auto* object = FindObject(path);
    bool isActive = object && object->activeInHierarchy();
    if (isActive == active) return {};
    if (!object) return "no object '" + path + "'";
    return "object '" + path + (active ? "' is not active" : "' is active");
}

// Without a count at least one match is needed; with one the number must be exact, so a count of 0
// asserts that no file matches.
std::string ScriptDriver::ExpectFile(const ScriptCommand& c) {
    const auto& pattern = c.args[0];
    std::optional<long long> count;
    if (c.args.size() > 1) {
        count = Parse::LongLong(c.args[1]);
        if (!count || *count < 0) return "expected a file count of at least 0, got '" + c.args[1] + "'";
    }
    if (!IsInsideFolder(pattern)) return "'" + pattern + "' must be a path inside the data folder";
    auto found = PathGlob::Find(Paths::DataFolder(), pattern);
    auto matches = static_cast<long long>(found.size());
    if (count ? matches == *count : matches > 0) return {};
    std::string message = count ? "expected " + std::to_string(*count) + " file(s) matching '" + pattern +
                                      "', found " + std::to_string(matches)
                                : "no file matches '" + pattern + "'";
    message += " in " + Paths::DataFolder().string();
    // Lists at most five of the files found, to keep the message short when a wide pattern matches
    // many.
    for (std::size_t i = 0; i < found.size() && i < 5; ++i)
        message += (i == 0 ? ": " : ", ") + found[i].string();
    if (found.size() > 5) message += ", ...";
    return message;
}

std::string ScriptDriver::ExpectFileText(const ScriptCommand& c) {
    const auto& pattern = c.args[0];
    const auto& text = c.args[1];
    if (!IsInsideFolder(pattern)) return "'" + pattern + "' must be a path inside the data folder";
    const auto found = PathGlob::Find(Paths::DataFolder(), pattern);
    if (found.empty()) return "no file matches '" + pattern + "' in " + Paths::DataFolder().string();
    // One matching file that holds the text is enough. A file that cannot be read is passed over,
    // and the search goes on with the next.
    for (const auto& file : found) {
        const auto content = AtomicFile::ReadText(Paths::DataFolder() / file);
        if (content && content->find(text) != std::string::npos) return {};
    }
    return "no file matching '" + pattern + "' holds '" + text + "'";
}

std::string ScriptDriver::Dump(const ScriptCommand& c) {
    if (!hooks_.dump) return kNotAvailable;
    auto json = hooks_.dump();
    if (c.args.empty()) {
        std::cout << json << std::endl;
        return {};
    }
    // With an argument the JSON goes to that file and nothing is printed; without one it goes to
    // standard output.
    return AtomicFile::Write(c.args[0], json) ? std::string{} : "could not write '" + c.args[0] + "'";
}

std::string ScriptDriver::Screenshot(const std::string& file) {
    if (!hooks_.screenshot) return "no renderer in this build";
    return hooks_.screenshot(file);
}

std::string ScriptDriver::DeepLink(const std::string& url) {
    if (!hooks_.deeplink) return kNotAvailable;
    auto error = hooks_.deeplink(url);
    if (error.empty()) SettleOneFrame();
    return error;
}

std::string ScriptDriver::Touch(const ScriptCommand& c) {
    auto x = ParseNumber(c.args[0]);
    auto y = ParseNumber(c.args[1]);
    if (!x || !y) return "expected two numbers";
    if (!hooks_.pointerDown || !hooks_.pointerUp) return kNotAvailable;
    // Whatever is there takes it, or nothing does: no frame between press and release, as the monkey.
    hooks_.pointerDown(static_cast<float>(*x), static_cast<float>(*y));
    hooks_.pointerUp(static_cast<float>(*x), static_cast<float>(*y));
    return {};
}

// Runs no frame after the press, so a script that wants the app to advance before its next check
// needs a frames line.
std::string ScriptDriver::Back() {
    if (!hooks_.back) return kNotAvailable;
    hooks_.back();
    return {};
}

std::string ScriptDriver::Relaunch() {
    if (!hooks_.relaunch) return kNotAvailable;
    // The quit request must go first: while it stands, the frame below would not run and Run would
    // end the script after this command.
    engine_.CancelQuit();
    hooks_.relaunch();
    SettleOneFrame();
    return {};
}

std::string ScriptDriver::RunMonkey(const ScriptCommand& c) {
    const auto seed = Parse::LongLong(c.args[0]);
    const auto count = Parse::LongLong(c.args[1]);
    if (!seed || !count || *seed < 0 || *count < 0) return "expected a seed and a count of events";
    // The parser caps both numbers at 1,000,000,000, so neither this conversion nor the one to int
    // loses anything. The monkey refers to the driver's hooks and lives only within this call.
    Monkey monkey(engine_, hooks_, static_cast<std::uint32_t>(*seed));
    const std::string fault = monkey.Run(static_cast<int>(*count));
    std::cout << "monkey " << c.args[0] << ": " << monkey.eventsSent() << " events"
              << (monkey.relaunches() > 0
                      ? " (the app quit and started again " + std::to_string(monkey.relaunches()) + " times)"
                      : "")
              << (engine_.quitRequested() ? " (then the app quit)" : "")
              << (fault.empty() ? ", all checks held" : ", " + fault) << std::endl;
    // The summary above is printed either way; the replay goes to standard error only when there
    // is a fault.
    if (fault.empty()) return {};
    // The script that replays the failure: what ran before the monkey, then its events.
    std::cerr << "# replay of monkey " << c.args[0] << " (" << fault << ")\n";
    // The earlier lines bring the app to the state in which the monkey began. The marker lines
    // start with "#", which the parser skips when the output is used as a script.
    for (const std::string& line : ran_)
        std::cerr << line << '\n';
    for (const std::string& line : monkey.script())
        std::cerr << line << '\n';
    std::cerr << "# end of replay" << std::endl;
    return "monkey " + c.args[0] + " " + fault;
}

} // namespace engine::automation
