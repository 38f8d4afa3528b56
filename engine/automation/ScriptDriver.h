#pragma once

#include "engine/automation/ScriptCommand.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace engine::automation {

// What the UI, renderer and native bridge lend the driver. A hook returns "" on success or the reason
// it failed; an unset hook makes its command fail with "not available".
struct AutomationHooks {
    std::function<std::string(GameObject&)> tapObject;
    std::function<std::string(float x, float y)> tapAt;
    // A press, moves and a release, one step a frame.
    std::function<void(float x, float y)> pointerDown;
    std::function<void(float x, float y)> pointerMove;
    std::function<void(float x, float y)> pointerUp;
    std::function<std::string(GameObject&, const std::string&)> typeInto;
    std::function<std::optional<std::string>(GameObject&)> textOf;
    // How much of a filled image shows, 0 to 1; none when the object has no filled image.
    std::function<std::optional<float>(GameObject&)> fillOf;
    std::function<std::string()> dump;
    std::function<std::string(const std::string& file)> screenshot;
    std::function<std::string(const std::string& url)> deeplink;
    // A back press: "" or why none was made.
    std::function<std::string()> back;
    // After the app quit: starts it again in place, from its first scene.
    std::function<void()> relaunch;

    // For the monkey: the centres of the controls on the screen, the app's check after every event and
    // at the end ("" or the fault), and fragments of the error lines it may log.
    std::function<std::vector<std::pair<float, float>>()> controlPoints;
    std::function<std::string()> monkeyCheck;
    std::function<std::string()> monkeyFinish;
    // "" at the app's home screen, else the name of the screen on top: the monkey's back presses must
    // lead home from wherever its events left the app.
    std::function<std::string()> awayFromHome;
    std::vector<std::string> expectedErrors;
};

struct ScriptOutcome {
    int exitCode = 0;    // 0 done, 1 a command failed
    std::string message; // names the failing line
    bool quit = false;   // the script ended with quit
};

// Runs an automation script against a running Engine, one command a line, stepping frames itself.
class ScriptDriver {
public:
    ScriptDriver(Engine& engine, AutomationHooks hooks);

    ScriptOutcome Run(const std::vector<ScriptCommand>& commands);

    static constexpr double kDefaultWaitSeconds = 10.0;
    static constexpr int kDragSteps = 10;

private:
    std::string Execute(const ScriptCommand& command, bool& quit);
    std::string Load(const ScriptCommand& command);
    std::string Unload(const std::string& scene);
    std::string WaitScene(const ScriptCommand& command);
    std::string WaitObject(const ScriptCommand& command);
    // Runs frames until the file is there, for at most T seconds of real time: another process makes it.
    std::string WaitFile(const ScriptCommand& command);
    std::string Tap(const std::string& path);
    std::string TapAt(const ScriptCommand& command);
    std::string Drag(const ScriptCommand& command);
    std::string Type(const ScriptCommand& command);
    std::string ExpectText(const ScriptCommand& command);
    std::string ExpectActive(const std::string& path, bool active);
    std::string ExpectFile(const ScriptCommand& command);
    std::string ExpectFileText(const ScriptCommand& command);
    std::string ExpectFill(const ScriptCommand& command);
    std::string Dump(const ScriptCommand& command);
    std::string Screenshot(const std::string& file);
    std::string DeepLink(const std::string& url);
    std::string Touch(const ScriptCommand& command);
    std::string Back();
    std::string Relaunch();
    std::string RunMonkey(const ScriptCommand& command);

    GameObject* FindObject(const std::string& path) const;
    double WaitLimit(const ScriptCommand& command, std::size_t index) const;
    void SettleOneFrame();

    Engine& engine_;
    AutomationHooks hooks_;
    // The lines run so far, for a failing monkey's replay.
    std::vector<std::string> ran_;
};

} // namespace engine::automation
