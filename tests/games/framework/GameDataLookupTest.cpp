/*
 * Checks how a game or guide scene finds its data asset, first through the lookup functions alone
 * and then in loaded scenes. Lookup compares the scene name, without its guide suffix, with the
 * tags of the configured lists, and the last equal tag wins. A scene with no listed asset keeps
 * the one it was built with, and with neither it logs an error and returns to Root. Results are
 * compared by address, so two assets with the same content are still told apart.
 */
#include "framework/games/GameDataLookup.h"
#include "framework/games/GameGuideManager.h"

#include "core/GameListElement.h"
#include "support/GameSessionFixture.h"
#include "support/TestGame.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"

#include <gtest/gtest.h>

namespace {

using Games::Common::GameDataLookup;

// The suffix is removed repeatedly, so a doubled one also leads to "bm05"; a name without it comes
// back unchanged.
TEST(GameDataLookup, GuideSceneNamesLoseEveryGuideSuffix) {
    const std::pair<const char*, const char*> cases[] = {{"bm05_guide", "bm05"},
                                                         {"bm12_guide", "bm12"},
                                                         {"bm05", "bm05"},
                                                         {"bm05_guide_guide", "bm05"},
                                                         {"", ""}};
    for (const auto& [guide, game] : cases)
        EXPECT_EQ(GameDataLookup::GameSceneNameOfGuide(guide), game) << guide;
}

TEST(GameDataLookup, MatchesTheTagEqualToTheSceneNameAndALaterListWins) {
    GameDataScriptableObject bm1, bm12, bm12Later, bm120;
    GameListConfigureScriptableObject first, second;
    // The longer tags come first, so a search by containment would stop at "bm120" when asked for
    // "bm1" and show up as a wrong address.
    first.GameElements = {{.Tag = "bm120", .GameData = &bm120},
                          {.Tag = "bm12", .GameData = &bm12},
                          {.Tag = "bm1", .GameData = &bm1}};
    second.GameElements = {{.Tag = "bm05"}, {.Tag = "bm12", .GameData = &bm12Later}};
    GameListConfigureGroupScriptableObject group;
    // The group holds plain pointers to the lists, and the lists to the assets, so all of them
    // have to live as long as the lookups run.
    group._GameListConfigures = {&first, &second};
    GameListConfigureGroupScriptableObject firstOnly;
    firstOnly._GameListConfigures = {&first};

    struct Case {
        const GameListConfigureGroupScriptableObject* group;
        const char* scene;
        const GameDataScriptableObject* expected;
    };
    const Case cases[] = {
        {&firstOnly, "bm12", &bm12},  // equal tag, not the longer one that contains it
        {&firstOnly, "bm1", &bm1},    // "bm12" and "bm120" contain "bm1" but are not it
        {&group, "bm12", &bm12Later}, // the same tag in a later list replaces the match
        {&group, "bm120", &bm120},    {&group, "bm07", nullptr}, // no element at all
        {&group, "bm", nullptr},                                 // containment is not enough
    };
    for (const auto& c : cases) {
        const auto* match = GameDataLookup::Find(*c.group, c.scene);
        // Find gives null when no tag matches, so the result is checked before its asset is read.
        EXPECT_EQ(match ? match->GameData : nullptr, c.expected) << c.scene;
    }
}

class SceneAssetLookup : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        // Both assets are made for the same game name; which one a scene took can be seen by
        // address alone.
        listed = MakeGameData("bm12");
        builtIn = MakeGameData("bm12");
    }
    // Registers builders without loading anything. The pointer is the asset a scene is built with,
    // and null stands for a scene that brings none of its own.
    void RegisterScenes(GameDataScriptableObject* designTime) {
        engine::SceneRegistry::Register("bm12", [designTime](engine::Scene& scene) {
            support::BuildTestGame(scene, {.builtIn = designTime});
        });
        engine::SceneRegistry::Register("bm12_guide", [designTime](engine::Scene& scene) {
            support::BuildTestSliderGuide(scene, designTime);
        });
    }
    // Reads the asset from the guide manager or the rule manager, depending on the scene's name.
    // If that object is missing it returns null, so the comparison fails instead of the test
    // crashing.
    static GameDataScriptableObject* AssetOf(const std::string& scene) {
        if (scene.ends_with("_guide")) {
            auto* guide = engine::SceneManager::FindObjectOfType<Games::Common::GameGuideManager>();
            return guide ? guide->gameData : nullptr;
        }
        auto* game = support::FindTestRuleManager();
        return game ? game->gameData : nullptr;
    }
    std::unique_ptr<GameDataScriptableObject> listed, builtIn;
};

// One row of the lookup table. Without a holder no configuration is installed, and the listed tag
// then serves only the test's name.
struct LookupCase {
    const char* scene;
    bool holder;
    const char* listedTag;
    bool designTime;
    const char* expected; // "listed", "builtIn" or "" (none: back to Root)
};

// GoogleTest finds this by argument type and uses it to print the parameter in its messages, in
// place of raw bytes.
void PrintTo(const LookupCase& c, std::ostream* out) {
    *out << c.scene << " tag " << c.listedTag;
}

// Parameterized tests need unique names made of letters, digits and underscores. The name uses
// each input of the row, for example "bm12_guide_holder_bm12_noBuiltIn".
std::string CaseName(const ::testing::TestParamInfo<LookupCase>& info) {
    const auto& c = info.param;
    std::string name = std::string(c.scene) + (c.holder ? "_holder_" : "_noHolder_") +
                       (*c.listedTag ? c.listedTag : "none") + (c.designTime ? "_builtIn" : "_noBuiltIn");
    return name;
}

class SceneAssetLookupTable : public SceneAssetLookup, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(SceneAssetLookupTable, FindsTheListedAssetOrKeepsItsOwn) {
    const auto& c = GetParam();
    // The configuration and the scene builders must be in place before the load, because the scene
    // looks for its asset as it starts.
    if (c.holder) InstallConfiguration({{{.Tag = c.listedTag, .GameData = listed.get()}}});
    RegisterScenes(c.designTime ? builtIn.get() : nullptr);
    engine::SceneManager::LoadScene(c.scene, engine::LoadSceneMode::Additive);
    RunFrames(2);
    const std::string expected = c.expected;
    if (expected.empty()) {
        // With no asset from either source the scene reports the error, Root is loaded and the
        // scene itself is gone.
        EXPECT_TRUE(log.HasError("返回 Root"));
        EXPECT_TRUE(WaitForScene("Root"));
        EXPECT_FALSE(IsLoaded(c.scene));
    } else {
        EXPECT_EQ(AssetOf(c.scene), expected == "listed" ? listed.get() : builtIn.get());
        // Falling back to the scene's own asset is a normal case and must not log an error.
        EXPECT_TRUE(log.errors().empty());
    }
}

// The rows cover a listed asset alone, a listed asset that wins over the built-in one, no holder,
// a tag of another game, and no asset at all. The tag "bm13" does not match "bm12", so that scene
// keeps its built-in asset or, without one, returns to Root.
INSTANTIATE_TEST_SUITE_P(GuideAndGameScenes, SceneAssetLookupTable,
                         ::testing::Values(LookupCase{"bm12_guide", true, "bm12", false, "listed"},
                                           LookupCase{"bm12", true, "bm12", false, "listed"},
                                           LookupCase{"bm12_guide", true, "bm12", true, "listed"},
                                           LookupCase{"bm12", false, "bm12", true, "builtIn"},
                                           LookupCase{"bm12_guide", false, "bm12", true, "builtIn"},
                                           LookupCase{"bm12", true, "bm13", true, "builtIn"},
                                           LookupCase{"bm12", true, "bm13", false, ""},
                                           LookupCase{"bm12_guide", false, "", false, ""}),
                         CaseName);

TEST_F(SceneAssetLookup, AGameSceneWithoutItsSystemBarGoesBackToRoot) {
    engine::SceneRegistry::Register("bm12", [this](engine::Scene& scene) {
        // The scene has a valid asset here, so the missing bar is the one reason for going back.
        support::BuildTestGame(scene, {.builtIn = builtIn.get(), .withSystemBar = false});
    });
    engine::SceneManager::LoadScene("bm12", engine::LoadSceneMode::Additive);
    RunFrames(1);
    EXPECT_TRUE(log.HasError("沒有系統列"));
    EXPECT_TRUE(WaitForScene("Root"));
    EXPECT_FALSE(IsLoaded("bm12"));
    // No level entry may have been written to the data, since play did not begin.
    EXPECT_TRUE(builtIn->ans_level.empty());
}

} // namespace
