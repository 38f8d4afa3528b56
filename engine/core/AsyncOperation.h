#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Scene;

// A scene load or unload in progress; co_await a shared_ptr to it inside a routine.
// A load's progress rises over a few frames to 0.9 and stays there while scene activation is not
// allowed; activation happens in the end-of-frame phase, after which isDone() holds and progress is 1.
class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}
    // One that is already done and failed.
    static std::shared_ptr<AsyncOperation> MakeFailed(std::string sceneName);

    [[nodiscard]] float progress() const { return progress_; }
    [[nodiscard]] bool isDone() const { return done_; }
    // Done without effect: unknown scene name, scene not loaded, builder failure.
    [[nodiscard]] bool failed() const { return failed_; }
    [[nodiscard]] bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    [[nodiscard]] const std::string& sceneName() const { return sceneName_; }
    // The scene loaded by a finished load; nullptr otherwise or once it is unloaded again.
    [[nodiscard]] Scene* scene() const;

    // Raised once, when the operation is done (also when it failed); an operation that failed at once
    // was done before anyone could listen, so check isDone() first.
    Event<> onCompleted;
    // Runs then once the operation is done, or at once when it is done already: for a caller that is
    // no component (a component listens with onCompleted.Subscribe).
    void WhenDone(std::function<void()> then);

private:
    friend class SceneRuntime;

    void SetProgress(float progress) { progress_ = progress; }
    void Complete(bool failed);

    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    bool allowSceneActivation_ = true;
    Scene* scene_ = nullptr;
    std::weak_ptr<const void> sceneLife_;
};

} // namespace engine
