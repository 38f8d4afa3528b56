/*
 * Keeps an overlay scene loaded while at least one Use needs it. The users share a count and
 * pending_, the latest scene operation, and wait for a running one before starting their own, so
 * loads and unloads do not overlap.
 */
#include "services/backend/NetworkProcessingOverlay.h"

#include "engine/core/SceneManager.h"

namespace Common {

NetworkProcessingOverlay::Use::Use(NetworkProcessingOverlay& overlay, std::string sceneName)
    : overlay_(overlay), sceneName_(std::move(sceneName)), first_(++overlay.users_ == 1) {}

// Covers a Use that ends without Leave; a destructor cannot wait, so the unload is only started.
NetworkProcessingOverlay::Use::~Use() {
    if (left_) return;
    if (--overlay_.users_ == 0) overlay_.UnloadWhenUnused(sceneName_);
}

engine::Routine NetworkProcessingOverlay::Use::Shown() {
    // An overlay left loaded by nobody (another path opened it) is taken down and shown afresh.
    if (first_ && !overlay_.Busy() && engine::SceneManager::IsLoaded(sceneName_))
        overlay_.pending_ = engine::SceneManager::UnloadSceneAsync(sceneName_);
    while (true) {
        if (overlay_.Busy()) {
            // A local copy, since another user may replace pending_ during the wait. The state is
            // then tested afresh.
            auto inFlight = overlay_.pending_;
            co_await inFlight;
            continue;
        }
        if (engine::SceneManager::IsLoaded(sceneName_)) co_return;
        auto load = engine::SceneManager::LoadSceneAsync(sceneName_, engine::LoadSceneMode::Additive);
        overlay_.pending_ = load;
        co_await load;
        // Without this return a scene that cannot load would be tried forever.
        if (load->failed()) co_return;
    }
}

engine::Routine NetworkProcessingOverlay::Use::Leave() {
    // Set before the count drops, so the destructor does not subtract the same user twice.
    left_ = true;
    if (--overlay_.users_ > 0) co_return;
    while (overlay_.Busy()) {
        auto inFlight = overlay_.pending_;
        co_await inFlight;
    }
    // A new user may have arrived during the wait and needs the overlay.
    if (overlay_.users_ > 0 || !engine::SceneManager::IsLoaded(sceneName_)) co_return;
    auto unload = engine::SceneManager::UnloadSceneAsync(sceneName_);
    overlay_.pending_ = unload;
    co_await unload;
}

void NetworkProcessingOverlay::UnloadWhenUnused(const std::string& sceneName) {
    if (Busy()) {
        // A load still in flight would bring the overlay up after its last user is gone.
        pending_->WhenDone([this, sceneName] {
            if (users_ == 0 && !Busy() && engine::SceneManager::IsLoaded(sceneName))
                pending_ = engine::SceneManager::UnloadSceneAsync(sceneName);
        });
        return;
    }
    if (engine::SceneManager::IsLoaded(sceneName))
        pending_ = engine::SceneManager::UnloadSceneAsync(sceneName);
}

} // namespace Common
