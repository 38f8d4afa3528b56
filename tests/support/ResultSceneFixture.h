#pragma once

#include "app/AssetDatabase.h"
#include "core/GameDataScriptableObject.h"
#include "core/GamePlayedDataJsonObject.h"

#include "engine/core/Event.h"

#include "support/ScratchFolder.h"
#include "support/UiFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace support {

// The result scenes over the real assets, offline, headless: a temporary data folder and preferences,
// a current guest-mode player born 1 June 1978 (47 on the fixed "now"), the result and dialog scenes
// registered, and empty stand-ins for "Home" and the scenes they open ("bm05", "bm05_guide", "Root"). Every
// load and unload is written to operations.
class ResultSceneFixture : public UiFixture {
protected:
    static constexpr const char* kBirthday = "1978-06-01";

    void SetUp() override;
    void TearDown() override;

    [[nodiscard]] PlayerConfigureScriptableObject& configure() const { return assets->PlayerConfigure(); }
    // The bm05 asset holding a finished session of `right` right answers (10 points each) and `wrong`
    // wrong ones at difficulty 1, `minutes` long.
    GameDataScriptableObject& Bm05Session(int right, int wrong, int minutes = 3);
    // Stores the game's norm where the offline client finds it: one row per (bracket, average) pair.
    void StoreNorm(const std::string& tag,
                   const std::vector<std::pair<std::string, std::string>>& rows) const;
    // The player's CSV report rebuilt from these sessions, oldest first.
    void StoreReport(const std::vector<GamePlayedDataJsonObject>& sessions) const;
    static GamePlayedDataJsonObject Session(const std::string& tag,
                                            SystemUtility::TrainingAbilityType ability, int fraction,
                                            int maximum = 100);
    // The text of the object at "Scene:/path", or "<missing>".
    [[nodiscard]] static std::string TextAt(const std::string& path);
    // Taps the object at the path through hit testing; false when nothing took the tap.
    static bool TapAt(const std::string& path);

    ScratchFolder folder;
    std::unique_ptr<AssetDatabase> assets;
    std::vector<std::string> operations;

private:
    engine::ListenerToken loadedToken_ = 0;
    engine::ListenerToken unloadedToken_ = 0;
};

} // namespace support
