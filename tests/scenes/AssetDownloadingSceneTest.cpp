#include "services/scenes/AssetDownloadingSceneHandler.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/SmartString.h"
#include "core/SystemUtility.h"

#include "engine/content/ContentDelivery.h"
#include "engine/content/DownloadStatus.h"
#include "engine/core/SceneManager.h"
#include "engine/crypto/Sha256.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/Button.h"
#include "support/DeviceServicesFixture.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Common::AddressableManager;
using Common::AssetDownloadingSceneHandler;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kPrompt = "AssetDownloadingScene";
constexpr const char* kDoneDialog = "AssetDownloadedTipScene";
// Object paths are written as the scene name, a colon and then the path from a root object.
constexpr const char* kAsking = "AssetDownloadingScene:/Canvas_DownloadAsking";
constexpr const char* kProgressing = "AssetDownloadingScene:/Canvas_DownloadProgressing";

TEST(AssetDownloadStatusText, ShowsThePercentageAndBothSizesOrCompleteWithNothingToFetch) {
    constexpr long long MB = 1024 * 1024;
    struct Case {
        long long done, total;
        const char* text;
    };
    // Sizes are cut to whole units while the percentage uses the exact bytes: 1536 bytes are 1.5
    // KB and read 1 KB, so 1024 of 1536 gives 66.67% although both sizes read the same. A total of
    // 0 or -1 gives a plain 100% without sizes.
    const Case cases[] = {
        {2 * MB, 4 * MB, "50.00%, 2 MB / 4 MB"},
        {0, 1536, "0.00%, 0 B / 1 KB"},
        {512, 1536, "33.33%, 512 B / 1 KB"},
        {1024, 1536, "66.67%, 1 KB / 1 KB"},
        {4 * MB, 4 * MB, "100.00%, 4 MB / 4 MB"},
        {0, 0, "100%"},
        {5, -1, "100%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddressableManager::DownloadStatusText({c.done, c.total, false}), c.text)
            << c.done << "/" << c.total;
}

class AssetDownloadingSceneTest : public support::DeviceServicesFixture {
protected:
    struct Package {
        std::string name;
        std::string bytes;
    };

    void SetUp() override {
        DeviceServicesFixture::SetUp();
        catalog = scratch() / "published" / "catalog.json";
        // The setting names a file that does not exist yet; Publish creates it, and a second
        // Publish replaces it.
        engine::Settings::Set("content.catalogUrl", catalog.string());
    }

    // The catalog of the label with these packages, served from a local folder.
    void Publish(const std::vector<Package>& packages, const std::string& version = "1") const {
        std::string list;
        for (const auto& package : packages) {
            // The packages are written before the catalog, so the catalog does not name a file
            // that is still to come.
            engine::AtomicFile::Write(catalog.parent_path() / package.name, package.bytes);
            // The url is the bare package name, relative to the catalog's folder. Size and hash
            // are computed from the bytes, so an entry matches its file until a test overwrites
            // that file. The comma goes in front of an entry unless the list is still empty, which
            // keeps the array valid.
            list += (list.empty() ? "" : ",") + std::string(R"({"name":")") + package.name + R"(","url":")" +
                    package.name + R"(","size":)" + std::to_string(package.bytes.size()) + R"(,"sha256":")" +
                    engine::Sha256::Hex(package.bytes) + R"("})";
        }
        engine::AtomicFile::Write(catalog, R"({"version":")" + version + R"(","labels":{"PurchasedGames":[)" +
                                               list + "]}}");
    }

    void OpenPrompt() {
        host().StartRoutine(AssetDownloadingSceneHandler::OpenDownloadPrompt(
            std::string(SystemUtility::AssetsDownloadLabel)));
        ASSERT_TRUE(RunUntil([] { return Prompt() != nullptr; }));
        // The handler can be found before it has finished its work; these frames let it fill in
        // the size and choose its panel, which tests read right after this call.
        RunFrames(2);
    }

    // Looks the handler up anew and gives null while the prompt is not there, which the waiting
    // conditions rely on.
    static AssetDownloadingSceneHandler* Prompt() {
        return FindComponent<AssetDownloadingSceneHandler>(
            "AssetDownloadingScene:/AssetDownloadingSceneHandler");
    }
    static void PressDownload() {
        FindComponent<engine::ui::Button>(
            "AssetDownloadingScene:/Canvas_DownloadAsking/Panel/Button_Download")
            ->Press();
    }
    [[nodiscard]] std::vector<std::string> Kept() const {
        std::vector<std::string> names;
        for (const auto& package : assets().PlayerConfigure().KeepAssetBundleRosurce)
            names.push_back(package.name);
        return names;
    }
    // Counts instead of answering yes or no, so that a dialog opened twice would show.
    static int LoadedCount(std::string_view name) {
        int count = 0;
        for (auto* scene : engine::SceneManager::loadedScenes())
            count += scene->name() == name ? 1 : 0;
        return count;
    }

    fs::path catalog;
};

TEST_F(AssetDownloadingSceneTest, SomethingNewIsAskedForThenDownloadedWithProgressKeptAndConfirmed) {
    // Three packages of 512 bytes make 1536, shown as 1 KB. Each finished package adds a third,
    // which gives the 33.33% and 66.67% steps expected below.
    Publish({{"bm07.pak", std::string(512, 'a')},
             {"bm08.pak", std::string(512, 'b')},
             {"bm09.pak", std::string(512, 'c')}});
    OpenPrompt();
    auto* prompt = Prompt();
    EXPECT_EQ(prompt->resourceLabel, "PurchasedGames");
    EXPECT_EQ(prompt->textMessage->SmartValue, "1 KB");
    EXPECT_THAT(TextAt("AssetDownloadingScene:/Canvas_DownloadAsking/Panel/Text_Message"),
                HasSubstr("（1 KB）"));
    EXPECT_TRUE(IsActive(kAsking));
    EXPECT_FALSE(IsActive(kProgressing));

    // It waits for the user.
    RunSeconds(1);
    EXPECT_TRUE(Kept().empty());
    EXPECT_FALSE(IsLoaded(kDoneDialog));

    support::LogCapture log;
    PressDownload();
    // No frame has run since the first press. This one must not start a second download, hence the
    // single done dialog counted later.
    PressDownload();
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "the press is ignored"));
    std::vector<std::string> progress;
    bool progressShown = false;
    ASSERT_TRUE(RunUntil([&] {
        // The flag keeps what was seen during the wait, since the panel is hidden again by the
        // time it can be checked.
        progressShown = progressShown || IsActive(kProgressing);
        const auto& value = prompt->smartStringDownloadProgressing->SmartValue;
        // The condition runs many times at one progress step, so a value is stored only when it
        // differs from the last; the empty text before the first step is left out.
        if (!value.empty() && (progress.empty() || progress.back() != value)) progress.push_back(value);
        return IsLoaded(kDoneDialog);
    }));
    RunFrames(2);
    EXPECT_TRUE(progressShown);
    EXPECT_THAT(progress, ElementsAre("33.33%, 512 B / 1 KB", "66.67%, 1 KB / 1 KB"));
    EXPECT_THAT(Kept(), ElementsAre("bm07.pak", "bm08.pak", "bm09.pak"));
    EXPECT_TRUE(assets().PlayerConfigure().KeepAssetBundleHandles.contains("PurchasedGames"));
    EXPECT_FALSE(IsActive(kProgressing));
    EXPECT_EQ(LoadedCount(kDoneDialog), 1);
    EXPECT_FALSE(IsActive("AssetDownloadedTipScene:/Canvas/Panel/Button_Close"));

    FindComponent<engine::ui::Button>("AssetDownloadedTipScene:/Canvas/Panel/Button_Confirm")->Press();
    ASSERT_TRUE(RunUntil([] { return !IsLoaded(kPrompt) && !IsLoaded(kDoneDialog); }));
    // Checked again with both scenes gone, because the packages belong to the configuration and
    // must outlive the prompt.
    EXPECT_THAT(Kept(), ElementsAre("bm07.pak", "bm08.pak", "bm09.pak"));
}

TEST_F(AssetDownloadingSceneTest, NothingNewReloadsFromTheDeviceSilentlyAndCloses) {
    Publish({{"bm07.pak", "seven"}, {"bm08.pak", "eight"}});
    // Fetching everything ahead of the prompt leaves it 0 bytes to ask about.
    auto download = engine::content::ContentDelivery::DownloadDependencies("PurchasedGames");
    ASSERT_TRUE(RunUntil([&] { return download->isDone(); }));
    ASSERT_TRUE(download->succeeded());

    host().StartRoutine(AssetDownloadingSceneHandler::OpenDownloadPrompt("PurchasedGames"));
    bool opened = false, asked = false, dialog = false;
    std::string sizeText;
    ASSERT_TRUE(RunUntil([&] {
        if (auto* prompt = Prompt()) {
            opened = true;
            // Copied while the prompt is open, as the handler goes away with its scene.
            sizeText = prompt->textMessage->SmartValue;
        }
        asked = asked || IsActive(kAsking);
        dialog = dialog || IsLoaded(kDoneDialog);
        // Before the scene has loaded, "not loaded" is already true, so without opened the wait
        // would end at once.
        return opened && !IsLoaded(kPrompt);
    }));
    EXPECT_EQ(sizeText, "0 B");
    EXPECT_FALSE(asked);
    EXPECT_FALSE(dialog);
    EXPECT_THAT(Kept(), ElementsAre("bm07.pak", "bm08.pak"));
}

TEST_F(AssetDownloadingSceneTest, TheShippedCatalogServesTheLabelFromItsFolder) {
    // Replaces the scratch catalog from SetUp, so the 220 B and the two names below depend on the
    // shipped files and change with them.
    engine::Settings::Set("content.catalogUrl",
                          (engine::Paths::AssetsFolder() / "content" / "catalog.json").string());
    OpenPrompt();
    EXPECT_EQ(Prompt()->textMessage->SmartValue, "220 B");
    PressDownload();
    ASSERT_TRUE(RunUntil([] { return IsLoaded(kDoneDialog); }));
    EXPECT_THAT(Kept(), ElementsAre("bm07.pak", "bm08.pak"));
}

TEST_F(AssetDownloadingSceneTest, WhenTheDoneDialogIsMarkedNotToShowThePromptClosesDirectly) {
    // The mark is a stored string whose key and value are the same. It skips the dialog but not
    // the keeping of the packages.
    const auto mark = SystemUtility::PlayerPrefsKeys::DontShowTipFor(kDoneDialog);
    engine::StoredPreferences::SetString(mark, mark);
    Publish({{"bm07.pak", std::string(2048, 'a')}});
    OpenPrompt();
    PressDownload();
    bool dialog = false;
    ASSERT_TRUE(RunUntil([&] {
        // Looked at during the whole wait, because a dialog that opened and closed again would
        // leave no trace afterwards.
        dialog = dialog || IsLoaded(kDoneDialog);
        return !IsLoaded(kPrompt);
    }));
    EXPECT_FALSE(dialog);
    EXPECT_THAT(Kept(), ElementsAre("bm07.pak"));
}

TEST_F(AssetDownloadingSceneTest, ASilentReloadThatFailsClosesThePrompt) {
    engine::Settings::Set("content.catalogUrl", (scratch() / "nowhere" / "catalog.json").string());
    // An entry from before shows whether a failed reload clears or replaces the list.
    assets().PlayerConfigure().KeepAssetBundleRosurce = {{"earlier.pak", {}, 1, {}}};
    support::LogCapture log;
    host().StartRoutine(AssetDownloadingSceneHandler::OpenDownloadPrompt("PurchasedGames"));
    bool opened = false;
    ASSERT_TRUE(RunUntil([&] {
        opened = opened || IsLoaded(kPrompt);
        return opened && !IsLoaded(kPrompt);
    }));
    EXPECT_TRUE(log.HasError("could not be loaded from the device"));
    EXPECT_FALSE(IsLoaded(kDoneDialog));
    EXPECT_THAT(Kept(), ElementsAre("earlier.pak"));
}

// A download that cannot go on keeps the prompt asking and the packages loaded before.
class FailedDownloadTest : public AssetDownloadingSceneTest {
protected:
    void ExpectPromptKeptAfterPressingDownload(const std::function<void()>& spoil) {
        Publish({{"bm07.pak", std::string(700, 'a')}, {"bm08.pak", std::string(900, 'b')}});
        assets().PlayerConfigure().KeepAssetBundleRosurce = {{"earlier.pak", {}, 1, {}}};
        OpenPrompt();
        // The prompt has already read the good catalog by now, so the damage hits the download and
        // not the opening.
        spoil();
        PressDownload();
        // Loading has to be seen to start first; otherwise the next wait could pass before the
        // press had any effect.
        ASSERT_TRUE(RunUntil([] { return Prompt()->isLoading(); }, 1));
        ASSERT_TRUE(RunUntil([] { return !Prompt()->isLoading(); }));
        // Gives a late dialog or a late change of the list time to appear before the checks that
        // there is none.
        RunFrames(30);
        EXPECT_TRUE(IsLoaded(kPrompt));
        EXPECT_TRUE(IsActive(kAsking));
        EXPECT_FALSE(IsActive(kProgressing));
        EXPECT_FALSE(IsLoaded(kDoneDialog));
        EXPECT_THAT(Kept(), ElementsAre("earlier.pak"));
    }
};

TEST_F(FailedDownloadTest, ACatalogErrorStopsTheDownload) {
    support::LogCapture log;
    // The JSON is cut off, so the catalog check fails, and the log shows that the download itself
    // was not begun.
    ExpectPromptKeptAfterPressingDownload([this] { engine::AtomicFile::Write(catalog, "{\"version\":"); });
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Check for catalog updates exception: "));
    EXPECT_FALSE(log.Has(engine::LogLevel::Info, "DownloadDependencies PurchasedGames"));

    // The user may try again once the catalog is readable.
    Publish({{"bm07.pak", std::string(700, 'a')}, {"bm08.pak", std::string(900, 'b')}});
    // The prompt is still open and no longer loading, so this press is not ignored like a second
    // press during a download.
    PressDownload();
    ASSERT_TRUE(RunUntil([] { return IsLoaded(kDoneDialog); }));
    EXPECT_THAT(Kept(), ElementsAre("bm07.pak", "bm08.pak"));
}

TEST_F(FailedDownloadTest, ACorruptedPackageFailsTheDownload) {
    support::LogCapture log;
    ExpectPromptKeptAfterPressingDownload(
        [this] { engine::AtomicFile::Write(catalog.parent_path() / "bm08.pak", std::string(900, 'x')); });
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "OperationException: "));
    EXPECT_FALSE(log.Has(engine::LogLevel::Info, "assetBundleRosurce count"));
}

} // namespace
