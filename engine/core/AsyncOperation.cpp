/*
 * Completes a scene operation exactly once and tells its listeners, whether they registered before
 * or after that moment.
 */
#include "engine/core/AsyncOperation.h"

namespace engine {

std::shared_ptr<AsyncOperation> AsyncOperation::MakeFailed(std::string sceneName) {
    auto op = std::make_shared<AsyncOperation>(std::move(sceneName));
    op->Complete(true);
    return op;
}

Scene* AsyncOperation::scene() const {
    return sceneLife_.expired() ? nullptr : scene_;
}

void AsyncOperation::Complete(bool failed) {
    if (done_) return;
    // State is set before the event, so listeners already see isDone() as true.
    done_ = true;
    failed_ = failed;
    progress_ = 1.0f;
    onCompleted.Raise();
}

void AsyncOperation::WhenDone(std::function<void()> then) {
    if (!then) return;
    if (done_) {
        then();
        return;
    }
    onCompleted.Add(std::move(then));
}

} // namespace engine
