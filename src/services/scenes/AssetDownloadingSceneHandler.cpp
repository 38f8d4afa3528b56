/*
 * Opens the download prompt and runs one load of a label's packages inside it. OpenDownloadPrompt
 * asks for the size, then sets up the handler found in the new scene; a press of the download
 * button, or a size of zero, starts DownloadOrReloadFromLocalCache. That wraps
 * LoadAssetBundleAsync in DisplayAssetDownloadProcessing, which handles the progress canvas.
 * isShowTip travels along to choose the ending: the done dialog, or closing at once. loading_
 * admits one load at a time and closing_ one unload.
 */
#include "services/scenes/AssetDownloadingSceneHandler.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/SmartString.h"
#include "core/SystemUtility.h"
#include "services/scenes/TipConfigureScriptableObject.h"

#include "engine/content/ContentPackage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Format.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/Canvas.h"

namespace Common {

engine::Routine AssetDownloadingSceneHandler::OpenDownloadPrompt(std::string label) {
    // A second prompt over the first would run two downloads of the same packages.
    if (engine::SceneManager::IsLoaded(kSceneName)) {
        engine::Log::Info(std::string(kSceneName) + " is open already");
        co_return;
    }
    AddressableManager loader;
    long long size = 0;
    // Capturing size by reference relies on the co_await below, which keeps this frame alive until
    // the query ends. The callback runs on success only, so after a failed query size is still 0
    // and the prompt takes the silent path.
    auto query =
        AddressableManager::PUBLIC_GetDownloadSize(label, [&size](long long bytes) { size = bytes; });
    co_await query;
    auto open = AddressableManager::PUBLIC_LoadSceneWithNameAlsoFind<AssetDownloadingSceneHandler>(
        kSceneName, engine::LoadSceneMode::Additive,
        [label, size](AssetDownloadingSceneHandler& handler) {
            // The label must be set before the load below reads resourceLabel. With 4194304 bytes
            // the asking canvas shows and waits for a press; with 0 it is hidden and the load
            // starts right here with isShowTip false.
            handler.SetResourceLabel(label);
            handler.SetValueToSmartSting(SystemUtility::ConvertToSizeString(size));
            handler.OpenDownloadCanvasUpgradIfNeeded(size > 0);
            if (size <= 0) handler.DownloadOrReloadFromLocalCache(false);
        },
        false);
    co_await open;
    loader.Dispose();
}

void AssetDownloadingSceneHandler::OnDownloadButtonClicked() {
    DownloadOrReloadFromLocalCache(true);
}

void AssetDownloadingSceneHandler::OnCnacelButtonClicked() {
    // A cancel press, a confirmed dialog and the end of a load can all arrive here, so repeats are
    // dropped once an unload has been started.
    if (closing_) return;
    auto* scene = gameObject().scene();
    if (!scene || !scene->isLoaded()) return;
    closing_ = true;
    StartRoutine(AddressableManager::PUBLIC_UnloadSceneAsync(*scene));
}

void AssetDownloadingSceneHandler::DownloadOrReloadFromLocalCache(bool isShowTip) {
    // Two loads of one label would fetch the same packages twice and race to replace the kept list.
    if (loading_) {
        engine::Log::Info("The game content is loading already; the press is ignored");
        return;
    }
    // Set before the routine starts and cleared as the last step of
    // DisplayAssetDownloadProcessing.
    loading_ = true;
    StartRoutine(DisplayAssetDownloadProcessing(
        LoadAssetBundleAsync(isShowTip, [this](const std::string& value) { OnDownloadStatusAction(value); }),
        {}));
}

void AssetDownloadingSceneHandler::OpenDownloadCanvasUpgradIfNeeded(bool hasNewDownload) {
    if (canvasDownloadAsking) canvasDownloadAsking->gameObject().SetActive(hasNewDownload);
}

void AssetDownloadingSceneHandler::SetValueToSmartSting(const std::string& value) {
    if (textMessage) textMessage->SetSmartValueAndRefresh(value);
}

void AssetDownloadingSceneHandler::SetResourceLabel(const std::string& value) {
    resourceLabel = value;
}

void AssetDownloadingSceneHandler::OnDownloadStatusAction(const std::string& value) {
    engine::Log::Info(value);
    if (canvasDownloadProgressing && canvasDownloadProgressing->gameObject().activeInHierarchy() &&
        smartStringDownloadProgressing)
        smartStringDownloadProgressing->SetSmartValueAndRefresh(value);
}

engine::Routine
AssetDownloadingSceneHandler::LoadAssetBundleAsync(bool isShowTip,
                                                   AddressableManager::TextAction downloadStatusAction) {
    engine::Log::Info(resourceLabel);
    AddressableManager loader;
    // Set by the callback, which a failed load never reaches; that is how the code after the await
    // tells failure from success.
    bool delivered = false;
    auto load = AddressableManager::PUBLIC_LoadAssetBundlesAsync(
        resourceLabel, std::move(downloadStatusAction),
        [this, isShowTip, &delivered](const std::vector<engine::content::ContentPackage>& packages,
                                      std::shared_ptr<const engine::content::DownloadOperation> handle) {
            delivered = true;
            KeepLoadedPackages(packages, std::move(handle));
            if (isShowTip)
                ShowDoneDialogOrClose();
            else
                OnCnacelButtonClicked();
        });
    co_await load;
    loader.Dispose();
    // Nothing on screen would ever close a silent prompt whose load failed.
    if (!delivered && !isShowTip) {
        engine::Log::Error(
            "The game content could not be loaded from the device; the download prompt closes");
        OnCnacelButtonClicked();
    }
}

void AssetDownloadingSceneHandler::KeepLoadedPackages(
    const std::vector<engine::content::ContentPackage>& packages,
    std::shared_ptr<const engine::content::DownloadOperation> handle) {
    if (!playerConfigure) {
        engine::Log::Error("AssetDownloadingSceneHandler has no shared state to keep the packages in");
        return;
    }
    // The list is rebuilt from this load alone, while handles are kept per label: loading the same
    // label again replaces its handle, and the handle is what holds the packages loaded.
    auto& kept = playerConfigure->KeepAssetBundleRosurce;
    kept.clear();
    engine::Log::Info(engine::Format::Template("assets's count: {0}", packages.size()));
    for (const auto& package : packages) {
        engine::Log::Info(package.name);
        kept.push_back(package);
    }
    playerConfigure->KeepAssetBundleHandles[resourceLabel] = std::move(handle);
}

// Needs a non-null tipConfigure, which ShowDoneDialogOrClose checks first. Only the presence of
// the key counts, not its stored value.
bool AssetDownloadingSceneHandler::IsDoneDialogMarkedNotToShow() const {
    return engine::StoredPreferences::HasKey(
        SystemUtility::PlayerPrefsKeys::DontShowTipFor(tipConfigure->sceneReference.SceneName()));
}

void AssetDownloadingSceneHandler::ShowDoneDialogOrClose() {
    // A dialog marked not to be shown never opens, so its confirm would never close the prompt.
    if (!tipConfigure || IsDoneDialogMarkedNotToShow()) {
        OnCnacelButtonClicked();
        return;
    }
    // The dialog lives in its own scene; the prompt may be gone when it is confirmed.
    tipConfigure->OnButtonConfirmClickedEvent.Set(*this, [this] { OnCnacelButtonClicked(); });
    StartRoutine(tipConfigure->ShowTip({}, {}, true));
}

engine::Routine AssetDownloadingSceneHandler::DisplayAssetDownloadProcessing(engine::Routine routine,
                                                                             std::function<void()> callback) {
    co_await engine::EndOfFrame{};
    // The progress canvas copies the state of the asking canvas: a silent reload has the question
    // switched off, so no progress appears for it either.
    if (canvasDownloadProgressing && canvasDownloadAsking)
        canvasDownloadProgressing->gameObject().SetActive(canvasDownloadAsking->gameObject().activeSelf());
    co_await routine;
    if (callback) callback();
    if (canvasDownloadProgressing) canvasDownloadProgressing->gameObject().SetActive(false);
    // Runs after a failed load too, as that merely ends the awaited routine; presses are accepted
    // again from here.
    loading_ = false;
}

} // namespace Common
