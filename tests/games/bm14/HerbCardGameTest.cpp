/*
 * Loads the bm14 game scene at level 1 with the localization files from the assets folder and
 * checks the dealt deck and the answer buttons. The fixture prepares the language tables and the
 * session data before it registers the scenes, because the scenes are built from that data. One
 * test compares the deck with the herb names of the table in every supported language. The other
 * runs game time past the memorising phase and reads the button labels before and after it.
 */
#include "games/bm11/Bm11GameUIHandler.h"
#include "games/bm14/Bm14Cards.h"
#include "games/bm14/Bm14GameRuleManager.h"
#include "games/bm14/Bm14Scenes.h"

#include "support/GameSessionFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace {

using Games::BM14::Bm14Cards;
using Games::BM14::Bm14GameRuleManager;
using Games::BM14::Bm14Scenes;

class HerbCardGame : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization");
        data = MakeGameData(Bm14Scenes::kGameScene);
        // Both time fields get the same value, here a session of three minutes, so the timer
        // cannot end a test early.
        data->timeLevel = data->defaulTime = 3;
        data->SetGamePromptTime(0);
        RegisterScenesOf<Bm14Scenes>(data);
    }
    void TearDown() override {
        GameSessionFixture::TearDown();
        engine::Localization::Reset();
        engine::Log::SetEchoToStderr(true);
    }
    // The herbs the game's table names, "KEY_HERB_1" upwards, in the current language.
    static std::vector<std::string> HerbsOfTable() {
        std::vector<std::string> herbs;
        // Asks for the next key until one is missing: with two herbs found it tries KEY_HERB_3. A
        // gap in the numbering therefore ends the list there.
        while (auto name = engine::Localization::Get(Bm14Scenes::kTable,
                                                     "KEY_HERB_" + std::to_string(herbs.size() + 1)))
            herbs.push_back(*name);
        return herbs;
    }
    std::unique_ptr<GameDataScriptableObject> data;
};

// The scene deals the whole deck: every herb of the table once with each number, nothing else, each herb
// in its own ink, and every card's name found in every language.
TEST_F(HerbCardGame, TheGameDealsEveryHerbOfItsTableWithEachNumber) {
    auto& game = LoadGameAtLevel<Bm14GameRuleManager>(*data, Bm14Scenes::kGameScene, 1);
    for (const auto& locale : engine::Localization::SupportedLocales()) {
        ASSERT_TRUE(engine::Localization::SetLocale(locale));
        const auto herbs = HerbsOfTable();
        ASSERT_GE(herbs.size(), 2u) << locale;
        // The size, the check for duplicates and the search for each pair together prove the deck
        // exact. Three herbs with four numbers, for example, would have to give twelve cards, none
        // of them twice.
        EXPECT_EQ(game.pokerCards.size(), herbs.size() * Bm14Cards::kNumbers) << locale;
        std::set<std::pair<std::string, std::string>> dealt;
        std::set<std::tuple<float, float, float>> inks;
        for (const auto& card : game.pokerCards) {
            EXPECT_EQ(card.nameTable, Bm14Scenes::kTable);
            const auto name = engine::Localization::Get(card.nameTable, card.nameEntry);
            // Must stop the test on failure, since the name is dereferenced right after.
            ASSERT_TRUE(name) << locale << ": " << card.nameEntry;
            EXPECT_TRUE(dealt.emplace(*name, card.number).second) << locale << ": twice " << *name;
            // Equal colours collapse in the set, so its size is the number of different inks;
            // alpha is not compared.
            inks.emplace(card.ink.r, card.ink.g, card.ink.b);
        }
        for (const auto& herb : herbs)
            for (int number = 1; number <= Bm14Cards::kNumbers; ++number)
                EXPECT_TRUE(dealt.contains({herb, std::to_string(number)}))
                    << locale << ": no card " << herb << " " << number;
        EXPECT_EQ(inks.size(), herbs.size()) << locale;
    }
}

// While the row is memorised the answer buttons show the backs; once it turns they show herb cards.
TEST_F(HerbCardGame, TheButtonsTurnToHerbCardsWhenTheRowIsHidden) {
    LoadGameAtLevel<Bm14GameRuleManager>(*data, Bm14Scenes::kGameScene, 1);
    auto& view = *engine::SceneManager::FindObjectOfType<Games::BM11::Bm11GameUIHandler>();
    // Returns a set, so buttons with the same text leave one entry and a row of backs is exactly
    // one "?".
    const auto labels = [&view] {
        std::set<std::string> texts;
        for (auto* button : view.answerButtons())
            texts.insert(button->gameObject().GetComponentInChildren<engine::ui::Text>(true)->text());
        return texts;
    };
    RunSeconds(1);
    EXPECT_EQ(labels(), std::set<std::string>{"?"});
    // One second has already run, so this ends about a second after the memorising time and leaves
    // room for the turn.
    RunSeconds(Bm14GameRuleManager::kMemoriseSeconds);
    const auto shown = labels();
    EXPECT_FALSE(shown.contains("?"));
    EXPECT_GE(shown.size(), 2u);
}

} // namespace
