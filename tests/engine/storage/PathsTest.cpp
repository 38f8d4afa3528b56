/*
 * Checks which source wins when the data, external and assets folders are looked up. Each test
 * starts with the weakest source and adds stronger ones, ending with a folder set in code.
 * Environment variables are changed through a scoped helper, while the static state of Paths and
 * Settings is reset after each test.
 */
#include "engine/storage/Paths.h"

#include "engine/storage/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using engine::Paths;

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnvironment {
public:
    // The old value is copied before the change, since setenv may invalidate what getenv returned.
    // A null value unsets the variable.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A copy would restore the variable a second time, perhaps too early.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    // Empty when the variable was not set, which differs from set to an empty text.
    std::optional<std::string> old_;
};

class PathsTest : public ::testing::Test {
protected:
    void TearDown() override {
        Paths::Reset();
        engine::Settings::Reset();
    }
};

TEST_F(PathsTest, DataFolderPrefersSetThenXdgThenHome) {
    // A fixed home makes the expected path the same for whoever runs the test.
    ScopedEnvironment home("HOME", "/home/tester");
    {
        ScopedEnvironment xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(Paths::DataFolder(), "/home/tester/.local/share/pellora");
    }
    ScopedEnvironment xdg("XDG_DATA_HOME", "/xdg");
    EXPECT_EQ(Paths::DataFolder(), "/xdg/pellora");
    Paths::SetDataFolder("/chosen");
    EXPECT_EQ(Paths::DataFolder(), "/chosen");
}

TEST_F(PathsTest, ExternalFolderPrefersSetThenSettingThenDataFolder) {
    Paths::SetDataFolder("/data");
    // An empty setting counts as none, so the folder falls back to one inside the data folder.
    engine::Settings::Set("storage.externalFolder", "");
    EXPECT_EQ(Paths::ExternalStorageFolder(), "/data/external");
    engine::Settings::Set("storage.externalFolder", "/sdcard");
    EXPECT_EQ(Paths::ExternalStorageFolder(), "/sdcard");
    Paths::SetExternalStorageFolder("/mnt/usb");
    EXPECT_EQ(Paths::ExternalStorageFolder(), "/mnt/usb");
}

TEST_F(PathsTest, AssetsFolderPrefersSetThenEnvironmentThenSourceTree) {
    {
        ScopedEnvironment assets("PELLORA_ASSETS", nullptr);
        EXPECT_EQ(Paths::AssetsFolder(), std::filesystem::path(PELLORA_SOURCE_DIR) / "assets");
    }
    ScopedEnvironment assets("PELLORA_ASSETS", "/opt/pellora/assets");
    EXPECT_EQ(Paths::AssetsFolder(), "/opt/pellora/assets");
    Paths::SetAssetsFolder("/elsewhere");
    EXPECT_EQ(Paths::AssetsFolder(), "/elsewhere");
}

} // namespace
