/*
 * Tests the asset database against the shipped folder, against copies with one deliberate change
 * each, and against an empty folder. The tests compare loaded values and the errors written to the
 * log, so where the log is checked its capture is created before the load. Loading touches audio
 * and localization state that outlives a test, which the fixture clears afterwards. The shipped
 * files are test data here: changing a value or the spelling of a key in them can mean changing an
 * expectation or a replacement pattern below.
 */
#include "app/AssetDatabase.h"
#include "core/AssetFileReader.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using ::testing::IsEmpty;
using ::testing::Not;

class AssetDatabaseTest : public ::testing::Test {
protected:
    // Runs once after each test, also after a failed one, so no clips or locale carry over to the
    // next.
    void TearDown() override {
        engine::Audio::Reset();
        engine::Localization::Reset();
    }
};

TEST_F(AssetDatabaseTest, TheShippedAssetsLoadAndPassTheStartupCheck) {
    support::LogCapture log;
    // This base address ends in a slash and the one in the start-up test does not; both expect a
    // single slash before "api" in the finished address.
    auto db = AssetDatabase::Load(engine::Paths::AssetsFolder(), "https://backend.example.org/");
    EXPECT_TRUE(db->loadedCleanly());
    EXPECT_THAT(db->CheckStartup(), IsEmpty());
    EXPECT_THAT(log.errors(), IsEmpty());

    // An assertion that stops the test, because the mixer is dereferenced right after it.
    ASSERT_NE(db->audioMixer(), nullptr);
    float dB = 1.0f;
    // Checks that the parameter exists; the value written to dB does not matter.
    EXPECT_TRUE(db->audioMixer()->GetFloat("MainApplication_Volume", dB));
    EXPECT_TRUE(db->audioMixer()->GetFloat("Games_Volume", dB));
    ASSERT_NE(db->AudioConfigure().DefaultAudioClip(), nullptr);
    // Compares pointers: the configuration must refer to the mixer's own group, not to another one
    // of the same name.
    EXPECT_EQ(db->AudioConfigure().AudioMixerGroup(), db->audioMixer()->FindGroup("MainApplication"));

    // A new game has to be counted here and in the sums over the game lists below.
    ASSERT_EQ(db->gameDataAssets().size(), 18u);
    for (const auto& game : db->gameDataAssets()) {
        // Adds the game's tag to a failure message, which would otherwise not tell which pass of
        // the loop failed.
        SCOPED_TRACE(game->trainingType);
        EXPECT_GT(game->MaximumScore(), 0);
        EXPECT_NE(game->BGM, nullptr);
        EXPECT_EQ(game->AudioMixerGroup, db->audioMixer()->FindGroup("Games"));
        EXPECT_EQ(game->commentSceneName, "TrainingResult");
        EXPECT_EQ(game->playerConfigure, &db->PlayerConfigure());
        // A threshold above the maximum score could not be reached.
        EXPECT_LE(game->Superb, game->MaximumScore());
    }
    // A game's own values come with its asset, the designer's notes left out.
    const auto* bm07 = db->FindGameData("bm07");
    ASSERT_NE(bm07, nullptr);
    // The second argument is the fallback. With 0 here, a value that was not loaded gives 0 and
    // fails against 12.
    EXPECT_EQ(bm07->DesignValue("buildingFloors", 0), 12);
    // A key that starts with "#" is a note and must not turn up among the values.
    EXPECT_EQ(bm07->designValues.count("#buildingFloors"), 0u);
    EXPECT_EQ(bm07->DesignValue("noSuchValue", 7), 7);
    const auto* bm08 = db->FindGameData("bm08");
    ASSERT_NE(bm08, nullptr);
    EXPECT_EQ(bm08->DesignValue("WeightedCondition", 0), 2);
    // Both groups must hold 18 tiles in total, however these are split over their lists.
    for (auto* group : {&db->GameListConfigGroup(), &db->RecommendedGameListConfigGroup()}) {
        std::size_t games = 0;
        for (auto* list : group->GameListConfigs())
            games += list->GetActivityList().size();
        EXPECT_EQ(games, 18u) << group->name;
    }
    const auto covers = AssetFileReader::ReadObject(engine::Paths::AssetsFolder() / "sprites-covers.json");
    // Stops here on an unreadable file, since covers is dereferenced in the loop.
    ASSERT_TRUE(covers);
    for (auto* group : {&db->GameListConfigGroup(), &db->RecommendedGameListConfigGroup()})
        for (auto* list : group->GameListConfigs())
            for (const auto& element : list->GameElements) {
                SCOPED_TRACE(list->name + " " + element.Tag);
                EXPECT_TRUE(covers->contains(element.GameCover));
                ASSERT_NE(element.GameData, nullptr);
                EXPECT_EQ(element.GameData->trainingType, element.Tag);
                // The tile and its game must share one clip, not two clips loaded alike.
                EXPECT_EQ(element.BGM, element.GameData->BGM);
                EXPECT_EQ(element.Scene.SceneName(), element.Tag + "_guide"); // a tile opens the guide
            }
    ASSERT_NE(db->URIList().GetElement("GetTrainingNorm"), nullptr);
    EXPECT_EQ(db->URIList().GetElement("GetTrainingNorm")->URI,
              "https://backend.example.org/api/training/norm");
}

TEST_F(AssetDatabaseTest, EveryGameNameAndDialogTextIsLocalizedInEachLanguage) {
    auto db = AssetDatabase::Load(engine::Paths::AssetsFolder(), "");
    ASSERT_TRUE(engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization"));
    // The entries are table and key pairs that do not depend on the language, so they are
    // collected once and looked up in each locale.
    std::vector<engine::LocalizedString> texts;
    // at(0) throws on an empty group, which fails the test instead of reading past the end.
    for (const auto& element : db->GameListConfigGroup().GameListConfigs().at(0)->GameElements)
        texts.push_back(element.DefaultName);
    for (const auto& tip : db->tips())
        texts.insert(texts.end(), {tip->localizedStringTitle, tip->localizedStringMessage});
    for (const auto& scene : db->dialogScenes())
        texts.insert(texts.end(), {scene.title, scene.message});
    for (const auto& locale : engine::Localization::SupportedLocales()) {
        // Get reads the current locale, so after a failed switch the loop would test the previous
        // language again under the wrong name.
        ASSERT_TRUE(engine::Localization::SetLocale(locale));
        for (const auto& text : texts) {
            // A dialog may leave a text unset; that is no missing translation.
            if (text.IsEmpty()) continue;
            EXPECT_TRUE(engine::Localization::Get(text.table, text.entry))
                << locale << " " << text.table << "/" << text.entry;
        }
    }
}

// A copy of the shipped assets with one change, to show what the loader and the start-up check say.
struct BrokenAssetsCase {
    const char* what;
    // Receives the root of the copied folder, never the shipped one, and makes its change there
    // before the load.
    std::function<void(const fs::path&)> breakIt;
    // Has to match the logged wording, so rewording a message in the loader or the check means
    // changing it here as well.
    const char* expectedError;
};

// Replaces the whole file. The temporary stream closes at the end of the statement, so the text is
// on disk before the loader reads it.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Changes the first match only. If the pattern is not in the file, find returns npos and replace
// throws std::out_of_range, so a case whose pattern no longer fits fails instead of testing
// unchanged assets.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text.replace(text.find(from), from.size(), to);
    Write(file, text);
}

TEST_F(AssetDatabaseTest, BrokenAssetsAreLoggedAndReported) {
    // To add a case, give a label, one change to the folder and the error it must cause. The
    // changes cover single values, whole files, and references between files.
    const BrokenAssetsCase cases[] = {
        {"a second asset for one tag",
         [](const fs::path& a) { fs::copy_file(a / "games/bm03.json", a / "games/bm03-copy.json"); },
         "game bm03 has 2 settings assets instead of exactly one"},
        {"a missing asset", [](const fs::path& a) { fs::remove(a / "games/bm11.json"); },
         "game bm11 has 0 settings assets instead of exactly one"},
        {"a wrong guide scene",
         [](const fs::path& a) { Replace(a / "games/bm05.json", "bm05_guide", "bm05guide"); },
         "game bm05 has the guide scene \"bm05guide\" instead of \"bm05_guide\""},
        {"a damaged file",
         [](const fs::path& a) { Write(a / "games/bm07.json", "{\"trainingType\": \"bm07\","); },
         "game bm07 has 0 settings assets instead of exactly one"},
        {"a misspelt key",
         [](const fs::path& a) { Replace(a / "games/bm02.json", "\"Superb\"", "\"Superbe\""); },
         "games/bm02.json: unknown key \"Superbe\""},
        {"a zero maximum score",
         [](const fs::path& a) {
             // Whatever the shipped value, it moves to a note and 0 takes its place.
             Replace(a / "games/bm09.json", "\"MaximumScore\": ", "\"MaximumScore\": 0, \"#was\": ");
         },
         "games/bm09.json: MaximumScore must be above 0"},
        {"a design value that is not a number",
         [](const fs::path& a) {
             // The same number in quotes, so it is the JSON type that is rejected and not the
             // content. The pattern includes the shipped value 12 and must follow it when that
             // changes.
             Replace(a / "games/bm07.json", "\"buildingFloors\": 12", "\"buildingFloors\": \"12\"");
         },
         "games/bm07.json: design value \"buildingFloors\" must be a number"},
        {"a design value of another game that is no number",
         [](const fs::path& a) {
             // A second game, to show that the number rule is not tied to one game's values.
             Replace(a / "games/bm08.json", "\"WeightedScore\": 10", "\"WeightedScore\": \"ten\"");
         },
         "games/bm08.json: design value \"WeightedScore\" must be a number"},
        {"an unknown clip",
         [](const fs::path& a) { Replace(a / "games/bm04.json", "bgm_game_logic", "bgm_nothing"); },
         "games/bm04.json: no clip named \"bgm_nothing\""},
        {"a missing endpoint",
         [](const fs::path& a) {
             // The quotes belong to the pattern, so the whole name is matched. The entry stays in
             // the list under a longer name, and the wanted one is then missing.
             Replace(a / "endpoints.json", "\"GetAppIdentifier\"", "\"GetAppIdentifiers\"");
         },
         "the endpoint list has no \"GetAppIdentifier\""},
        {"a game listed twice",
         [](const fs::path& a) { Replace(a / "game-lists.json", "\"Tag\": \"bm18\"", "\"Tag\": \"bm17\""); },
         "game bm17 appears 2 times in the full game list"},
        {"a dialog without its scene",
         [](const fs::path& a) { Replace(a / "dialogs.json", "Dialogs/ExitAppTipScene", "Dialogs/ExitTip"); },
         "dialog scene \"ExitTip\" is not designed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder in each pass, so the changes of different cases never add up.
        support::ScratchFolder folder;
        // The recursive option brings subfolders such as "games" along, which several cases
        // change.
        fs::copy(engine::Paths::AssetsFolder(), folder.Path(), fs::copy_options::recursive);
        c.breakIt(folder.Path());
        // Created after the change and before the load, so it holds the messages of this case
        // alone.
        support::LogCapture log;
        // The load and the check both run before the log is read, as the expected message may come
        // from either. The check's result is dropped on purpose.
        auto db = AssetDatabase::Load(folder.Path(), "");
        (void)db->CheckStartup();
        // Looks for one message and tolerates others, since one broken file can cause several
        // errors. On failure the whole list is printed.
        EXPECT_TRUE(log.HasError(c.expectedError)) << ::testing::PrintToString(log.errors());
        // The fixture cleans up after the whole test, not between passes, so audio is reset here
        // for the next load.
        engine::Audio::Reset();
    }
}

TEST_F(AssetDatabaseTest, StartUpLoadsTheShippedAssetsWithTheBackendSetting) {
    // Set before the load, which builds the endpoint addresses from it.
    engine::Settings::Set("backend.baseUrl", "http://127.0.0.1:8123");
    support::LogCapture log;
    auto db = AssetDatabase::LoadAtStartup();
    EXPECT_THAT(log.errors(), IsEmpty());
    EXPECT_EQ(db->URIList().GetElement("EditMember")->URI, "http://127.0.0.1:8123/api/member/edit");
    // The fixture does not reset settings, so the test does it, or later tests in the same process
    // would see this address.
    engine::Settings::Reset();
}

// With no files at all, the load must still return a usable database: lookups give null, lists are
// empty, and both the clean flag and the start-up check report the failure.
TEST_F(AssetDatabaseTest, AnEmptyFolderGivesEmptyAssetsAndErrorsNotACrash) {
    support::ScratchFolder folder;
    support::LogCapture log;
    auto db = AssetDatabase::Load(folder.Path(), "");
    EXPECT_FALSE(db->loadedCleanly());
    EXPECT_THAT(db->CheckStartup(), Not(IsEmpty()));
    EXPECT_EQ(db->FindGameData("bm01"), nullptr);
    EXPECT_TRUE(db->GameListConfigGroup().GameListConfigs().empty());
    EXPECT_EQ(db->FindTip("NetworkErrorTip"), nullptr);
}

} // namespace
