#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <string>

namespace Common {

// The processing overlay scene, shared by every routine that shows it: the first user loads it, the
// last one to leave removes it, on every way out (end, error, or the routine being stopped).
class NetworkProcessingOverlay {
public:
    // One routine's share of the overlay. Leave when done; a share dropped without leaving (the
    // routine failed or was stopped) still lets the overlay go once nobody else uses it.
    class Use {
    public:
        Use(NetworkProcessingOverlay& overlay, std::string sceneName);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

        // Ends once the overlay is up (or could not be loaded).
        engine::Routine Shown();
        engine::Routine Leave();

    private:
        NetworkProcessingOverlay& overlay_;
        std::string sceneName_;
        bool first_;
        bool left_ = false;
    };

    NetworkProcessingOverlay() = default;
    NetworkProcessingOverlay(const NetworkProcessingOverlay&) = delete;
    NetworkProcessingOverlay& operator=(const NetworkProcessingOverlay&) = delete;

    [[nodiscard]] int users() const { return users_; }

private:
    [[nodiscard]] bool Busy() const { return pending_ && !pending_->isDone(); }
    void UnloadWhenUnused(const std::string& sceneName);

    int users_ = 0;
    // The one load or unload of the overlay in flight; the others wait for it.
    std::shared_ptr<engine::AsyncOperation> pending_;
};

} // namespace Common
