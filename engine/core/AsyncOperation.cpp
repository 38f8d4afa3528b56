#include "engine/core/AsyncOperation.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneRuntime.h"

namespace engine {

std::shared_ptr<AsyncOperation> AsyncOperation::MakeFailed(std::string sceneName) {
    auto op = std::make_shared<AsyncOperation>(std::move(sceneName));
    op->Complete(true);
    return op;
}

Scene* AsyncOperation::scene() const {
    auto* engine = Engine::Current();
    return engine && scene_ && engine->scenes().Contains(scene_) ? scene_ : nullptr;
}

void AsyncOperation::Complete(bool failed) {
    if (done_) return;
    done_ = true;
    failed_ = failed;
    progress_ = 1.0f;
    onCompleted.Raise();
}

} // namespace engine
