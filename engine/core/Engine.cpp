/*
 * Runs the main loop: one engine at a time owns the clock, the scenes and the routine scheduler,
 * and RunFrame drives them through a fixed order of phases. Time advances first, then come fixed
 * steps, input hooks, component updates, routines, render hooks and end-of-frame routines.
 * Destruction and scene changes are only queued during these phases and carried out at the end, so
 * code running in a frame does not lose objects under its feet. The Run methods repeat RunFrame
 * until a quit request or their own limit.
 */
#include "engine/core/Engine.h"

#include "engine/core/Component.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRuntime.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

Engine* current = nullptr;

// Frame lengths are not exact multiples of the fixed step; the slack keeps 6 frames at 5 steps.
constexpr double kStepSlack = 1e-9;
// OnDestroy may destroy more; give up after this many rounds in one frame.
constexpr int kMaxDestroyRounds = 64;

} // namespace

Engine::Engine(EngineOptions options) : options_(options), clock_(options.clock, options.framesPerSecond) {
    // Throwing here leaves the running engine registered, because the destructor does not run for
    // an object whose constructor failed.
    if (current) throw std::logic_error("an Engine is already running");
    current = this;
    Time::Reset(options.clock == ClockMode::Virtual);
    routines_ = std::make_unique<RoutineScheduler>();
    scenes_ = std::make_unique<SceneRuntime>();
}

Engine::~Engine() {
    // Scenes unload while current and the scheduler still exist, for any code that runs during
    // unloading. Preferences are saved after that, so changes made by such code are included.
    scenes_->UnloadAll();
    destroyObjects_.clear();
    destroyComponents_.clear();
    routines_->StopEverything();
    scenes_.reset();
    routines_.reset();
    StoredPreferences::Save();
    current = nullptr;
    Time::Reset(false);
}

namespace {

// Both stores changed in the frame: their files go to the disk together, so that their syncs share
// one journal commit. One alone is written by its own release.
void WriteFrameChanges() {
    const auto preferences = StoredPreferences::Unsaved();
    const auto notifications = notify::NotificationCenter::Unsaved();
    if (!preferences || !notifications) return;
    const AtomicFile::Content files[] = {{preferences->path, {}, preferences->text},
                                         {notifications->path, {}, notifications->text}};
    const auto written = AtomicFile::WriteEach(files);
    // Each store is marked by its own result, so a failed write leaves that store unsaved without
    // affecting the other.
    if (written[0]) StoredPreferences::MarkSaved();
    if (written[1]) notify::NotificationCenter::MarkSaved();
}

} // namespace

Engine* Engine::Current() {
    return current;
}

void Engine::RunFrame() {
    if (inFrame_) {
        Log::Error("RunFrame refused: a frame is already running");
        return;
    }
    // A frame's changes to the preferences and the notifications reach their files when it ends, in
    // one write each and one batch for both.
    struct FrameMark {
        bool& inFrame;
        explicit FrameMark(bool& flag) : inFrame(flag) {
            inFrame = true;
            StoredPreferences::HoldWrites();
            notify::NotificationCenter::HoldWrites();
        }
        // Runs on every way out of the frame, exceptions included. The joint write has to come
        // before the releases, since a release writes its store alone.
        ~FrameMark() {
            WriteFrameChanges();
            notify::NotificationCenter::ReleaseWrites();
            StoredPreferences::ReleaseWrites();
            inFrame = false;
        }
    } mark{inFrame_};
    Time::BeginFrame(clock_.BeginFrame());
    RunFixedSteps();
    RunHooks(FramePhase::Input);
    // Collected after the input hooks, so components they activate are updated in this same frame.
    Lifecycle::CollectActive(scenes_->loaded(), frameComponents_);
    Lifecycle::RunStartUpdateLateUpdate(frameComponents_);
    routines_->ResumeFrameWaits();
    RunHooks(FramePhase::Render);
    // These routines run before the deferred work, so they can still reach objects destroyed
    // during the frame, and what they destroy goes in the same frame.
    routines_->ResumeEndOfFrameWaits();
    ProcessDeferred();
    clock_.EndFrame();
}

void Engine::RunFixedSteps() {
    // Time left over is carried to the next frame. With a step of 0.02 s, a frame of 0.05 s runs
    // two steps and keeps 0.01; the next such frame starts from 0.06 and runs three.
    fixedAccumulator_ += Time::deltaTime();
    while (fixedAccumulator_ + kStepSlack >= Time::kFixedDeltaTime) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        Time::SetInFixedStep(true);
        // Collected anew for each step, so that changes made by one step count in the next.
        Lifecycle::CollectActive(scenes_->loaded(), frameComponents_);
        Lifecycle::RunFixedUpdate(frameComponents_);
        routines_->ResumeFixedStepWaits();
        Time::SetInFixedStep(false);
    }
}

int Engine::Run() {
    while (!quitRequested_)
        RunFrame();
    return exitCode_;
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i)
        RunFrame();
}

void Engine::RunSeconds(double unscaledSeconds) {
    double end = Time::unscaledTime() + unscaledSeconds;
    // The slack prevents an extra frame from rounding: ten frames of 0.1 s add up to slightly less
    // than 1.0, which would otherwise let an eleventh run for a request of one second.
    while (!quitRequested_ && Time::unscaledTime() + kStepSlack < end)
        RunFrame();
}

bool Engine::RunUntil(const std::function<bool()>& predicate, double maxUnscaledSeconds) {
    // Tested before the first frame, so a condition that already holds costs no frame, even with a
    // time limit of zero or a pending quit.
    if (predicate()) return true;
    double end = Time::unscaledTime() + maxUnscaledSeconds;
    while (!quitRequested_ && Time::unscaledTime() + kStepSlack < end) {
        RunFrame();
        if (predicate()) return true;
    }
    return false;
}

// Only sets a flag: the frame in progress finishes, and the loops stop before the next one. The
// flag stays set, so later Run calls do nothing until CancelQuit.
void Engine::Quit(int exitCode) {
    quitRequested_ = true;
    exitCode_ = exitCode;
}

void Engine::CancelQuit() {
    quitRequested_ = false;
    exitCode_ = 0;
}

Engine::HookToken Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    auto token = nextHookToken_++;
    hooks_.push_back({token, phase, std::move(hook)});
    return token;
}

void Engine::RemoveFrameHook(HookToken token) {
    std::erase_if(hooks_, [token](const Hook& h) { return h.token == token; });
}

void Engine::RunHooks(FramePhase phase) {
    // A hook may add or remove hooks; run over a snapshot, skipping ones removed meanwhile.
    auto snapshot = hooks_;
    // Hooks of a phase run in the order they were added; one added meanwhile waits for the next
    // run of its phase. An exception is logged and the remaining hooks still run.
    for (const auto& hook : snapshot) {
        if (hook.phase != phase) continue;
        auto same = [&](const Hook& h) { return h.token == hook.token; };
        bool stillThere = std::any_of(hooks_.begin(), hooks_.end(), same);
        if (!stillThere) continue;
        try {
            hook.run();
        } catch (const std::exception& e) {
            Log::Error("frame hook threw: " + ExceptionText::Of(e));
        } catch (...) {
            Log::Error("frame hook threw an unknown exception");
        }
    }
}

void Engine::SendApplicationPause(bool paused) {
    std::vector<Component*> components;
    // A local list, because a call from inside a frame would otherwise disturb frameComponents_
    // while it is being walked.
    Lifecycle::CollectActive(scenes_->loaded(), components);
    Lifecycle::SendApplicationPause(components, paused);
    // A paused app may be ended without another frame.
    if (paused) StoredPreferences::Save();
}

// Marks the object at once but frees it later; the mark also makes a repeated request harmless.
// The lifetime stored beside the raw pointer tells later whether the object still exists.
void Engine::QueueDestroy(GameObject& object) {
    if (object.isDestroyed()) return;
    Lifecycle::MarkDestroyed(object);
    destroyObjects_.push_back({object.lifetime(), &object});
}

void Engine::QueueDestroy(Component& component) {
    if (component.isDestroyed()) return;
    component.destroyPending_ = true;
    destroyComponents_.push_back({component.life_, &component});
}

void Engine::ProcessDeferred() {
    ProcessDestroyQueue();
    scenes_->ProcessOperations();
    // Objects that destroy themselves while a scene wakes up (a second persistent singleton) go now,
    // before any of them starts.
    ProcessDestroyQueue();
}

void Engine::ProcessDestroyQueue() {
    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        if (destroyObjects_.empty() && destroyComponents_.empty()) return;
        // The queue is moved out before it is walked, since OnDestroy may queue more; those
        // requests land in the emptied member and are handled in the next round.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& pending : components)
            if (!pending.life.expired()) Lifecycle::DestroyNow(*pending.component);
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        // An entry may already be gone, for example a child whose parent was destroyed earlier in
        // the same round, so its lifetime is checked before the pointer is used.
        for (auto& pending : objects)
            if (!pending.life.expired()) Lifecycle::DestroyNow(*pending.object);
    }
    Log::Error("destroy requests kept coming for " + std::to_string(kMaxDestroyRounds) +
               " rounds; the rest waits");
}

} // namespace engine
