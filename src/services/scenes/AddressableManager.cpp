/*
 * Runs scene loads and content downloads as routines that spread over frames. A scene load is held
 * back from activating until it is ready and, with the progress scene open, until its bar has
 * filled; a guard inside the routine cleans up what is left if it ends early. A content load goes
 * in fixed order through initialization, catalog update, size query and download, and a failed
 * catalog update or size query stops what follows. The final result comes back through a callback
 * that is called on success only.
 */
#include "services/scenes/AddressableManager.h"

#include "services/scenes/GameSessionGate.h"
#include "services/scenes/ProgressingSceneHandler.h"

#include "core/SceneNames.h"
#include "core/SystemUtility.h"

#include "engine/content/ContentDelivery.h"
#include "engine/data/Format.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <memory>

namespace Common {
namespace {

constexpr float kReadyProgress = 0.9f;

engine::GameObject* FindTagged(engine::GameObject& object, std::string_view tag);

// Searches depth first, root by root, and returns the first match, so a second object with the
// same tag is never seen.
engine::GameObject* FindTaggedIn(const engine::Scene& scene, std::string_view tag) {
    for (auto* root : scene.GetRootGameObjects())
        if (auto* found = FindTagged(*root, tag)) return found;
    return nullptr;
}

engine::GameObject* FindTagged(engine::GameObject& object, std::string_view tag) {
    if (object.CompareTag(tag)) return &object;
    for (auto* child : object.children())
        if (auto* found = FindTagged(*child, tag)) return found;
    return nullptr;
}

// What one load holds in the platform; when the routine ends, however it ends, a progress scene it
// opened goes away and loads it started but did not finish never activate.
class LoadGuard {
public:
    LoadGuard() = default;
    // A copy would hold and unload the same operations a second time when destroyed.
    LoadGuard(const LoadGuard&) = delete;
    LoadGuard& operator=(const LoadGuard&) = delete;
    ~LoadGuard() {
        // Holding comes first because unloading clears progress, after which a progress scene
        // still loading could no longer be kept from activating.
        HoldIfPending(load);
        HoldIfPending(progress);
        UnloadProgressScene();
    }

    // Looks the bar up anew each time instead of keeping a pointer, so a progress scene that has
    // been given up yields null. Null also covers a load without a bar and a scene without the
    // tagged object.
    [[nodiscard]] ProgressingSceneHandler* Bar() const {
        auto* scene = progress ? progress->scene() : nullptr;
        if (!scene) return nullptr;
        auto* tagged = FindTaggedIn(*scene, ProgressingSceneHandler::kTag);
        return tagged ? tagged->GetComponent<ProgressingSceneHandler>() : nullptr;
    }

    // The unload of the progress scene, or null when there is none to unload.
    std::shared_ptr<engine::AsyncOperation> UnloadProgressScene() {
        auto* scene = progress ? progress->scene() : nullptr;
        // Clearing the operation makes a second call return null, so the destructor does not
        // unload again after the routine has done so.
        progress.reset();
        if (!scene || !scene->isLoaded()) return nullptr;
        return engine::SceneManager::UnloadSceneAsync(*scene);
    }

    std::shared_ptr<engine::AsyncOperation> progress;
    std::shared_ptr<engine::AsyncOperation> load;

private:
    static void HoldIfPending(const std::shared_ptr<engine::AsyncOperation>& op) {
        if (op && !op->isDone()) op->SetAllowSceneActivation(false);
    }
};

// Scales progress so that 0.9 counts as full: 0.45 gives 0.5 and is not ready, 0.9 gives 1 and is.
bool IsReadyToActivate(const engine::AsyncOperation& op) {
    return std::clamp(op.progress() / kReadyProgress, 0.0f, 1.0f) >= 1.0f;
}

// The bar starts at 0 and grows by the fixed step each frame; it never shows 1 itself.
engine::Routine FillBarThenAllowActivation(LoadGuard& guard) {
    // The reference to guard stays valid because the caller awaits this routine. With a fixed step
    // of 0.25 the bar shows 0, 0.25, 0.5 and 0.75, and the fourth frame allows activation. The
    // fill counts frames and does not follow the load, which is ready before this starts.
    double fill = 0.0;
    if (auto* bar = guard.Bar()) bar->SetValue(0.0f);
    while (true) {
        co_await engine::NextFrame{};
        fill += engine::Time::fixedDeltaTime();
        if (fill >= 1.0) break;
        if (auto* bar = guard.Bar()) bar->SetValue(static_cast<float>(fill));
    }
    guard.load->SetAllowSceneActivation(true);
}

} // namespace

engine::Routine AddressableManager::PUBLIC_LoadSceneAsync(std::string key,
                                                          engine::LoadSceneMode loadSceneMode,
                                                          bool showProgressing,
                                                          SceneCallback loadedSceneCallback) {
    LoadGuard guard;
    co_await engine::EndOfFrame{};
    // Asked before anything is opened, so a refused key leaves no progress scene and no load
    // behind.
    if (GameSessionGate::Refuses(key)) co_return;
    if (showProgressing) {
        guard.progress =
            engine::SceneManager::LoadSceneAsync(SceneNames::kProgressing, engine::LoadSceneMode::Additive);
        co_await guard.progress;
        if (!guard.Bar())
            engine::Log::Error(std::string(SceneNames::kProgressing) + " has no object tagged " +
                               ProgressingSceneHandler::kTag + "; loading " + key + " without a bar");
    }
    guard.load = engine::SceneManager::LoadSceneAsync(key, loadSceneMode);
    // Set right after the start, before the first wait, so the new scene cannot appear before the
    // bar is full.
    guard.load->SetAllowSceneActivation(false);
    while (!guard.load->isDone()) {
        if (IsReadyToActivate(*guard.load)) {
            if (guard.Bar()) {
                auto fill = FillBarThenAllowActivation(guard);
                co_await fill;
            } else
                guard.load->SetAllowSceneActivation(true);
        }
        co_await engine::NextFrame{};
    }
    // The progress scene goes before the callback runs. If it is no longer loaded by now, there is
    // nothing to await.
    if (auto unload = guard.UnloadProgressScene()) co_await unload;
    auto* loaded = guard.load->scene();
    if (guard.load->failed() || !loaded) co_return;
    if (loadedSceneCallback) loadedSceneCallback(*loaded);
}

bool AddressableManager::CanLoadScene(const std::string& sceneName) {
    return !sceneName.empty() && engine::SceneRegistry::IsRegistered(sceneName);
}

engine::Routine AddressableManager::PUBLIC_UnloadSceneAsync(std::string sceneName) {
    auto unload = engine::SceneManager::UnloadSceneAsync(sceneName);
    co_await unload;
}

engine::Routine AddressableManager::PUBLIC_UnloadSceneAsync(engine::Scene& scene) {
    auto unload = engine::SceneManager::UnloadSceneAsync(scene);
    co_await unload;
}

engine::Routine AddressableManager::PUBLIC_GetDownloadSize(std::string label, DownloadSizeCallback callback) {
    engine::Log::Info("Started Get Download Size");
    auto query = engine::content::ContentDelivery::GetDownloadSize(label);
    co_await query;
    // The error is logged and the callback skipped, which DownloadDependencies reads as having no
    // size.
    if (!query->succeeded()) {
        engine::Log::Error(query->error());
        co_return;
    }
    const auto size = query->result();
    engine::Log::Info("Get Download Size succeeded " + SystemUtility::ConvertToSizeString(size));
    if (callback) callback(size);
}

engine::Routine AddressableManager::PUBLIC_LoadAssetBundlesAsync(std::string label,
                                                                 TextAction downloadStatusAction,
                                                                 LoadedPackagesCallback callback) {
    auto initialization = engine::content::ContentDelivery::Initialize();
    co_await initialization;
    // Filled by the lambda through a reference; it lives in this routine, which awaits the check
    // before reading it. Empty means the catalog is up to date or was updated; any other text
    // stops the download.
    std::string reported;
    auto check = CheckForCatalogUpdates([&reported](const std::string& text) { reported = text; });
    co_await check;
    engine::Log::Info("Check for catalog updates exception: " + reported);
    if (!reported.empty()) co_return;
    auto download =
        DownloadDependencies(std::move(label), std::move(downloadStatusAction), std::move(callback));
    co_await download;
}

engine::Routine AddressableManager::CheckForCatalogUpdates(TextAction exception) {
    auto report = [&exception](const std::string& text) {
        if (exception) exception(text);
    };
    auto check = engine::content::ContentDelivery::CheckForCatalogUpdates();
    co_await check;
    // A failed check has no list either; its error must not pass for "nothing to update".
    if (!check->succeeded()) {
        // The status name stands in for a missing error text, because an empty report would mean
        // success to the caller.
        report(check->error().empty() ? std::string(engine::content::StatusName(check->status()))
                                      : check->error());
        co_return;
    }
    if (check->result().empty()) {
        report("");
        co_return;
    }
    auto update = engine::content::ContentDelivery::UpdateCatalogs(check->result());
    co_await update;
    // Success reports nothing at all, which leaves the caller's text as empty as the report of no
    // updates does.
    if (!update->error().empty())
        report(update->error());
    else if (!update->succeeded())
        report(std::string(engine::content::StatusName(update->status())));
}

engine::Routine AddressableManager::DownloadDependencies(std::string label, TextAction downloadStatusAction,
                                                         LoadedPackagesCallback callback) {
    // The optional keeps a size of 0 bytes, which goes on to the download, apart from a failed
    // query, which ends here.
    std::optional<long long> size;
    auto query = PUBLIC_GetDownloadSize(label, [&size](long long bytes) { size = bytes; });
    co_await query;
    if (!size) co_return;
    auto download =
        DownloadDependencies(std::move(label), *size, std::move(downloadStatusAction), std::move(callback));
    co_await download;
}

engine::Routine AddressableManager::DownloadDependencies(std::string label, long long /*size*/,
                                                         TextAction downloadStatusAction,
                                                         LoadedPackagesCallback callback) {
    engine::Log::Info("DownloadDependencies " + label);
    std::shared_ptr<engine::content::DownloadOperation> download =
        engine::content::ContentDelivery::DownloadDependencies(label);
    // The service plans the download in its first step; before it the status would read "100%".
    co_await engine::NextFrame{};
    while (!download->isDone()) {
        if (downloadStatusAction) downloadStatusAction(DownloadStatusText(download->downloadStatus()));
        co_await engine::NextFrame{};
    }
    engine::Log::Info(engine::Format::Template("OperationException: {0}", download->error()));
    if (!download->succeeded()) co_return;
    engine::Log::Info(engine::Format::Template("assetBundleRosurce count: {0}", download->result().size()));
    if (callback) callback(download->result(), download);
}

std::string AddressableManager::DownloadStatusText(const engine::content::DownloadStatus& status) {
    // With no bytes to fetch there is no meaningful share, so this reads as finished. Otherwise a
    // fraction of 0.25 gives 25.00%, followed by the downloaded and the total size.
    if (status.totalBytes <= 0) return "100%";
    return engine::Format::Fixed(status.fraction() * 100.0, 2) + "%, " +
           SystemUtility::ConvertToSizeString(status.downloadedBytes) + " / " +
           SystemUtility::ConvertToSizeString(status.totalBytes);
}

} // namespace Common
