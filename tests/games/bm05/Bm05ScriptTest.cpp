/*
 * Runs one BM05 session as script text, with fixed right and wrong answers, and compares what the
 * result scene shows with an independent count. For each topic the test waits for the hint, dumps
 * the scenes to a JSON file, finds a right and a wrong button in it and taps one by its path. The
 * same answer list then feeds a small model of the level rule, whose string must match the result
 * scene's text. The scripts share one driver, so a later script starts from the state the earlier
 * one left.
 */
#include "games/GameScenes.h"

#include "app/AssetDatabase.h"
#include "core/ConfigManager.h"
#include "support/GameSessionFixture.h"
#include "support/ScratchFolder.h"
#include "support/TrainingResultProbe.h"

#include "engine/automation/FrameComposer.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/automation/ScriptParser.h"
#include "engine/automation/UiAutomationHooks.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/Format.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

namespace {

// Plays BM05 through automation scripts run by the same driver and hooks as `pellora --script`: from
// its guide to the result scene. Between script steps the test reads the scene dump, as a player reads
// the screen: after the hint delay the right button carries the hint marker.
class Bm05Script : public support::GameSessionFixture {
protected:
    // The assets are loaded first because ConfigManager is given a pointer into them and the scene
    // registration reads them. The driver comes last, since it is built on the running engine. The
    // fixed seed makes the drawn topics repeat from run to run.
    void SetUp() override {
        GameSessionFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        engine::Random::Seed(20260315);
        engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization");
        assets = AssetDatabase::Load(engine::Paths::AssetsFolder(), "");
        auto& holder = NewScene("Configuration").CreateRoot("ConfigManager").AddComponent<ConfigManager>();
        holder._GameListConfigGroup = &assets->GameListConfigGroup();
        RunFrames(1);
        RegisterGameScenes(*assets);
        driver.emplace(engine(), engine::automation::UiAutomationHooks::Make(composer));
    }
    // Releases in dependency order: the driver goes while the engine it was built on is still up,
    // and the assets go after the fixture's teardown because the ConfigManager component points
    // into them.
    void TearDown() override {
        driver.reset();
        GameSessionFixture::TearDown();
        assets.reset();
        engine::Localization::Reset();
        engine::Log::SetEchoToStderr(true);
    }
    // Runs script lines; the failing line's message, or "" when all passed.
    std::string Run(const std::string& script) {
        // A script with a parse error runs none of its lines; its message comes back the same way
        // as that of a failed command, so callers need one comparison with "".
        auto parsed = engine::automation::ScriptParser::Parse(script);
        if (!parsed.error.empty()) return parsed.error;
        return driver->Run(parsed.commands).message;
    }
    nlohmann::json Dump() {
        const auto file = scratch / "dump.json";
        EXPECT_EQ(Run("dump " + file.string()), "");
        return nlohmann::json::parse(engine::AtomicFile::ReadText(file).value_or("{}"));
    }
    // Both buttons are full object paths that can be put straight after "tap". A field stays empty
    // when nothing matched, which the test checks before it taps.
    struct Board {
        std::string word;
        std::string rightButton, wrongButton;
    };
    // The shown topic: the board's word and a right and a wrong button, known by the hint marker.
    static Board ReadBoard(const nlohmann::json& dump) {
        Board board;
        std::set<std::string> shown, marked; // the holders of shown buttons and of lit hint markers
        for (const auto& scene : dump["scenes"]) {
            if (scene["name"] != "bm05") continue;
            for (const auto& object : scene["objects"]) {
                const std::string path = object["path"];
                if (path.ends_with("/topicBoard/txt_color/Face")) board.word = object.value("text", "");
                // The path up to and including the last slash is the key that joins a button to
                // its marker: "x/btn_answer" and "x/go_prompt" both give "x/".
                const auto holder = path.substr(0, path.rfind('/') + 1);
                if (path.ends_with("/btn_answer") && object["activeInHierarchy"].get<bool>())
                    shown.insert(holder);
                if (path.ends_with("/go_prompt") && object["activeSelf"].get<bool>()) marked.insert(holder);
            }
        }
        // The sorting waits until the whole dump is read, because a marker may be listed after its
        // button. Markers whose button is hidden drop out here. Several wrong buttons overwrite
        // one another, so the last path in set order is kept; before the hint lights, rightButton
        // stays empty.
        for (const auto& holder : shown)
            (marked.contains(holder) ? board.rightButton : board.wrongButton) = holder + "btn_answer";
        return board;
    }
    // The level rule of the game, applied to the answers given: "{difficulty}, {right answers}" per level.
    static std::string ExpectedLevels(const std::vector<bool>& answers, int level) {
        // A wrong answer neither adds to the count nor resets it. Right, right, wrong, right from
        // level 1 therefore gives {1, 3} and opens {2, 0}. At level 10 no further entry opens and
        // right answers keep adding to the last one.
        std::vector<std::pair<int, int>> levels{{level, 0}};
        int count = 0;
        for (bool right : answers) {
            if (!right) continue;
            ++levels.back().second;
            if (++count == 3 && level < 10) {
                count = 0;
                levels.push_back({++level, 0});
            }
        }
        std::string combined;
        for (const auto& [difficulty, rights] : levels)
            combined += engine::Format::Template("{0}, {1}", difficulty, rights);
        return combined;
    }

    support::ScratchFolder scratch;
    std::unique_ptr<AssetDatabase> assets;
    engine::automation::FrameComposer composer;
    std::optional<engine::automation::ScriptDriver> driver;
};

TEST_F(Bm05Script, PlaysFromTheGuideThroughATimedSessionToTheResultScene) {
    const char* shots = std::getenv("PELLORA_SCREENSHOT_DIR");
    const std::filesystem::path shotFolder = shots ? std::filesystem::path(shots) : scratch.Path();
    // One ASSERT covers the whole walk through the guide, so the message of the first failing line
    // ends the test before any topic is played.
    ASSERT_EQ(Run("load bm05_guide\n"
                  "wait-scene bm05_guide\n"
                  "frames 2\n"
                  "expect-active btn_start\n"
                  "screenshot " +
                  (shotFolder / "bm05_guide.png").string() +
                  "\n"
                  "tap btn_introduction\n"
                  "expect-active IntroductionCanvas\n"
                  "screenshot " +
                  (shotFolder / "bm05_introduction.png").string() +
                  "\n"
                  "tap btn_introductionReturn\n"
                  "tap btn_difficultyAdjustment\n"
                  "expect-text txt_timeValue 3\n"
                  "screenshot " +
                  (shotFolder / "bm05_board.png").string() +
                  "\n"
                  "tap btn_cancelDifficultyAdjustmentBoard\n"
                  "tap btn_start\n"
                  "wait-scene bm05\n"
                  "frames 2\n"),
              "");
    EXPECT_FALSE(IsLoaded("bm05_guide"));

    // Nine right and three wrong. The wrong ones at topics 3 and 7 fall inside a run of three,
    // which shows that a level's count survives a mistake.
    const std::vector<bool> answers{true,  true, false, true, true, true,
                                    false, true, true,  true, true, false};
    for (std::size_t topic = 0; topic < answers.size(); ++topic) {
        SCOPED_TRACE("topic " + std::to_string(topic + 1));
        // The hint shows after the asset's 3 seconds.
        ASSERT_EQ(Run("wait 3.2"), "");
        const auto board = ReadBoard(Dump());
        ASSERT_FALSE(board.word.empty());
        ASSERT_FALSE(board.rightButton.empty());
        ASSERT_FALSE(board.wrongButton.empty());
        if (topic == 4) {
            ASSERT_EQ(Run("screenshot " + (shotFolder / "bm05_topic.png").string()), "");
        }
        // The wait after the tap gives the next topic time to come up, so that the next 3.2
        // seconds cover its hint delay.
        ASSERT_EQ(Run("tap " + (answers[topic] ? board.rightButton : board.wrongButton) + "\nwait 1.1"), "");
    }
    EXPECT_EQ(Run("expect-text txt_totalFraction " + std::to_string(9 * 10)), "");

    // The topics used 12 × (3.2 + 1.1) = 51.6 seconds of waiting; this long wait lets the rest of
    // the session run out by itself.
    ASSERT_EQ(Run("wait 150\n"
                  "wait-scene TrainingResult 20\n"
                  "frames 3\n"
                  "expect-text TrainingResult:/Canvas/txt_ansLevel " +
                  ExpectedLevels(answers, 1) +
                  "\n"
                  "expect-text TrainingResult:/Canvas/txt_answerCount 12\n"),
              "");
    EXPECT_FALSE(IsLoaded("bm05"));
    // Pins the model to a literal, so that a mistake in the helper can't pass unnoticed. The
    // entries are joined without a separator: "1, 3", "2, 3", "3, 3" and "4, 0".
    EXPECT_EQ(ExpectedLevels(answers, 1), "1, 32, 33, 34, 0");
    auto* bm05 = assets->FindGameData("bm05");
    ASSERT_EQ(ResultProbe()->GameData(), bm05);
    EXPECT_EQ(bm05->GetTotalTopicCount(), 12);
    EXPECT_EQ(bm05->GetTotalAnswerCorrectCount(), 9);
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

} // namespace
