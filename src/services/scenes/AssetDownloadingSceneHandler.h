#pragma once

#include "core/SceneNames.h"
#include "services/scenes/AddressableManager.h"

#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>

class PlayerConfigureScriptableObject;
class SmartString;
class TipConfigureScriptableObject;

namespace engine::ui {
class Canvas;
}

namespace Common {

// The prompt of "AssetDownloadingScene": asks to download the label's packages when there is something
// new, shows the progress while they download, keeps the loaded packages in the shared state, shows the
// done dialog and closes itself. With nothing new it loads the packages from the cache silently and closes.
class AssetDownloadingSceneHandler : public engine::ComponentT<AssetDownloadingSceneHandler> {
public:
    static constexpr const char* kSceneName = SceneNames::kAssetDownloading;

    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    engine::Ref<SmartString> textMessage;
    TipConfigureScriptableObject* tipConfigure = nullptr;
    engine::Ref<engine::ui::Canvas> canvasDownloadAsking;
    engine::Ref<engine::ui::Canvas> canvasDownloadProgressing;
    engine::Ref<SmartString> smartStringDownloadProgressing;
    std::function<void()> OnButtonCloseClickedEvent;
    std::function<void()> OnButtonConfirmClickedEvent;
    std::string resourceLabel;

    // Asks the size of label and opens the prompt over the current screens, asking when there is
    // something to download and reloading from the cache silently when not.
    static engine::Routine OpenDownloadPrompt(std::string label);

    // A press while a load runs is ignored.
    void OnDownloadButtonClicked();
    // Closes the prompt (unloads its scene).
    void OnCnacelButtonClicked();
    void DownloadOrReloadFromLocalCache(bool isShowTip);
    void OpenDownloadCanvasUpgradIfNeeded(bool hasNewDownload);
    void SetValueToSmartSting(const std::string& value);
    void SetResourceLabel(const std::string& value);
    void OnDownloadStatusAction(const std::string& value);

    engine::Routine LoadAssetBundleAsync(bool isShowTip, AddressableManager::TextAction downloadStatusAction);
    engine::Routine DisplayAssetDownloadProcessing(engine::Routine routine, std::function<void()> callback);

    [[nodiscard]] bool isLoading() const { return loading_; }

private:
    void KeepLoadedPackages(const std::vector<engine::content::ContentPackage>& packages,
                            std::shared_ptr<const engine::content::DownloadOperation> handle);
    void ShowDoneDialogOrClose();
    [[nodiscard]] bool IsDoneDialogMarkedNotToShow() const;

    bool loading_ = false;
    bool closing_ = false;
};

} // namespace Common
