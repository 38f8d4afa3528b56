#pragma once

#include "engine/core/Event.h"
#include "engine/time/FrameClock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;
class RoutineScheduler;
class SceneRuntime;

struct EngineOptions {
    ClockMode clock = ClockMode::Virtual;
    double framesPerSecond = 60.0;
};

// Where a frame hook runs: Input after the fixed steps and before Start/Update (HTTP polling,
// notifications, window input); Render after the routines and before the end-of-frame routines.
enum class FramePhase { Input, Render };

// The frame loop. One Engine runs at a time (Current()); destroying it unloads every scene, so every
// OnDisable and OnDestroy runs (no scene events are raised then). One frame, in order:
//   fixed steps on scaled time (FixedUpdate, FixedStep routines; none at time scale 0)
//   -> Input hooks -> Start, Update, LateUpdate -> routines -> Render hooks -> EndOfFrame routines
//   -> deferred destroys, scene unloads and activations -> the frame's stored-preference changes written.
class Engine {
public:
    using HookToken = std::uint64_t;

    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] static Engine* Current();

    void RunFrame();
    // Runs frames until Quit; returns the exit code.
    int Run();
    // These stop early when Quit is called.
    void RunFrames(int count);
    void RunSeconds(double unscaledSeconds);
    // Runs frames until the predicate holds (tested first before any frame); false on time-out.
    bool RunUntil(const std::function<bool()>& predicate, double maxUnscaledSeconds);

    void Quit(int exitCode = 0);
    // Takes a Quit back: an automation run that starts the app again in place.
    void CancelQuit();
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }
    [[nodiscard]] int exitCode() const { return exitCode_; }

    HookToken AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(HookToken token);

    // OnApplicationPause(paused) on every enabled component of an active object; a pause also writes
    // the stored-preference changes not yet written.
    void SendApplicationPause(bool paused);

    [[nodiscard]] const EngineOptions& options() const { return options_; }
    [[nodiscard]] RoutineScheduler& routines() { return *routines_; }
    [[nodiscard]] SceneRuntime& scenes() { return *scenes_; }

    // Destroy requests, carried out in the deferred phase.
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);

private:
    struct Hook {
        HookToken token;
        FramePhase phase;
        std::function<void()> run;
    };
    struct PendingObject {
        std::weak_ptr<const void> life;
        GameObject* object;
    };
    struct PendingComponent {
        std::weak_ptr<const void> life;
        Component* component;
    };

    void RunFixedSteps();
    void RunHooks(FramePhase phase);
    void ProcessDeferred();
    void ProcessDestroyQueue();

    EngineOptions options_;
    FrameClock clock_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneRuntime> scenes_;
    std::vector<Hook> hooks_;
    HookToken nextHookToken_ = 1;
    std::vector<PendingObject> destroyObjects_;
    std::vector<PendingComponent> destroyComponents_;
    std::vector<Component*> frameComponents_;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    bool inFrame_ = false;
    int exitCode_ = 0;
};

} // namespace engine
