/*
 * Follows a component that turns a table entry into text and passes it on, either to a bound
 * callback or to a Text component. Setting a reference, an argument or the locale triggers a new
 * rendering while the component is active and enabled. The fixture records each text the callback
 * gets, so the tests check how many renderings happen as well as what they say. Copies made with
 * Instantiate must listen and write on their own account.
 */
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class LocalizeStringEventTest : public support::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first because the object and component below are created in
        // the engine it prepares.
        EngineFixture::SetUp();
        Localization::Reset();
        // The greeting has four placeholders here and only {0} in the other locales, so one set of
        // arguments serves templates of different length. KEY_ONLY_TW exists in this table alone.
        Localization::AddTable(
            "zh-TW", "Common",
            {{"KEY_AM", "上午"},
             {"KEY_AI_COMMENT_GOODMORNING", "{0}早安！本週還有{1}天，今天還有{2}分鐘，腦年齡{3}歲"},
             {"KEY_ONLY_TW", "只有中文"}});
        Localization::AddTable("ja", "Common",
                               {{"KEY_AM", "午前"}, {"KEY_AI_COMMENT_GOODMORNING", "{0}さん、おはよう"}});
        Localization::AddTable("en", "Common",
                               {{"KEY_AM", "AM"}, {"KEY_AI_COMMENT_GOODMORNING", "Good morning, {0}"}});
        object = &GameObject::Create("Greeting");
        // Deactivated before the component is added, so each test decides when the first rendering
        // happens.
        object->SetActive(false);
        localized = &object->AddComponent<LocalizeStringEvent>();
        localized->onUpdateString.Bind([this](const std::string& text) { shown.push_back(text); });
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Localization::Reset();
    }

    GameObject* object = nullptr;
    LocalizeStringEvent* localized = nullptr;
    // Texts in the order they were rendered, repeats included.
    std::vector<std::string> shown;
};

// Setting the reference while inactive only stores it; activation then renders once. The locale
// change made during the inactive spell is not lost, because the next activation renders with the
// locale current at that time.
TEST_F(LocalizeStringEventTest, RendersWhenEnabledAndAgainOnEachLocaleChangeWhileEnabled) {
    localized->SetTableAndEntry("Common", "KEY_AM");
    EXPECT_THAT(shown, IsEmpty()) << "nothing while inactive";
    object->SetActive(true);
    Localization::SetLocale("ja");
    Localization::SetLocale("en");
    EXPECT_THAT(shown, ElementsAre("上午", "午前", "AM"));

    object->SetActive(false);
    Localization::SetLocale("zh-TW");
    EXPECT_EQ(shown.size(), 3u) << "no rendering while inactive";
    object->SetActive(true);
    EXPECT_EQ(shown.back(), "上午");
    EXPECT_EQ(localized->currentText(), "上午");
}

// An argument never set keeps its placeholder only while it lies beyond the highest index set so
// far. Setting index 2 while only index 0 exists fills index 1 with empty text, so {1} vanishes
// and {3} stays. Arguments survive a locale change until they are cleared.
TEST_F(LocalizeStringEventTest, SmartValuesFillTheirPlaceholdersAndEachSetRendersAgain) {
    object->SetActive(true);
    localized->SetTableAndEntry("Common", "KEY_AI_COMMENT_GOODMORNING");
    struct Step {
        std::function<void()> set;
        const char* expected;
    };
    const Step steps[] = {
        {[&] { localized->SetSmartValue("王小明"); },
         "王小明早安！本週還有{1}天，今天還有{2}分鐘，腦年齡{3}歲"},
        {[&] { localized->SetSmartValue2("10"); }, "王小明早安！本週還有天，今天還有10分鐘，腦年齡{3}歲"},
        {[&] { localized->SetSmartValue1("7"); }, "王小明早安！本週還有7天，今天還有10分鐘，腦年齡{3}歲"},
        {[&] { localized->SetSmartValue3("90"); }, "王小明早安！本週還有7天，今天還有10分鐘，腦年齡90歲"},
        {[&] { localized->SetArgument(2, "5"); }, "王小明早安！本週還有7天，今天還有5分鐘，腦年齡90歲"},
        {[&] { Localization::SetLocale("en"); }, "Good morning, 王小明"},
        {[&] { localized->ClearArguments(); }, "Good morning, {0}"},
    };
    for (const auto& step : steps) {
        const auto before = shown.size();
        step.set();
        // Exactly one more text per step: a missed rendering and a doubled one both fail. ASSERT
        // also stops before back() could show the text of an earlier step.
        ASSERT_EQ(shown.size(), before + 1);
        EXPECT_EQ(shown.back(), step.expected);
    }
    support::LogCapture log;
    // The template arguments have indexes 0 to 3, so 4 is the first one refused, with a logged
    // error.
    localized->SetArgument(4, "x");
    EXPECT_TRUE(log.HasError("no smart argument 4"));
}

TEST_F(LocalizeStringEventTest, MissingTextsFallBackAndAnEmptyReferenceKeepsTheDesignedText) {
    object->SetActive(true);
    Localization::SetLocale("ja");
    struct Case {
        const char* table;
        const char* entry;
        const char* expected; // nullptr: nothing rendered
    };
    const Case cases[] = {
        {"Common", "KEY_ONLY_TW", "只有中文"},
        {"Common", "KEY_NOWHERE", "KEY_NOWHERE"},
        {"Missing", "KEY_AM", "KEY_AM"},
        {"", "KEY_AM", nullptr},
        {"Common", "", nullptr},
    };
    // Each case calls for two renderings, one from setting the reference and one from
    // RefreshString, hence the expected text twice. An unknown table or entry shows the entry
    // name. When either half of the reference is empty, nothing is sent, and even the explicit
    // refresh stays silent.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "/" + c.entry);
        shown.clear();
        localized->SetTableAndEntry(c.table, c.entry);
        localized->RefreshString();
        if (c.expected)
            EXPECT_THAT(shown, ElementsAre(c.expected, c.expected));
        else
            EXPECT_THAT(shown, IsEmpty());
    }
}

TEST_F(LocalizeStringEventTest, RefreshStringRendersEvenWhenDisabledAndCopiesDoNotListenTwice) {
    localized->SetTableAndEntry("Common", "KEY_AM");
    // Disabled before the object becomes active, so activation renders nothing and the single text
    // below can only come from RefreshString.
    localized->SetEnabled(false);
    object->SetActive(true);
    localized->RefreshString();
    EXPECT_THAT(shown, ElementsAre("上午"));

    localized->SetEnabled(true);
    // The copy carries over the bound callback as well, so both components write into the same
    // list and a locale change adds two entries. A component that had subscribed twice would add
    // more.
    auto& copy = Instantiate(*object);
    auto* copied = copy.GetComponent<LocalizeStringEvent>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->StringReference().entry, "KEY_AM");
    // Enabling and copying may already have rendered, so the list is emptied to count the locale
    // change alone.
    shown.clear();
    Localization::SetLocale("en");
    EXPECT_THAT(shown, ElementsAre("AM", "AM")) << "the original and its copy, once each";
    Destroy(copy);
    // Runs a frame after Destroy so the copy is gone before the next change. Only the original
    // then adds 午前.
    RunFrames(1);
    Localization::SetLocale("ja");
    EXPECT_THAT(shown, ElementsAre("AM", "AM", "午前"));
}

TEST_F(LocalizeStringEventTest, WritesItsTargetTextAndACopyWritesIntoItsOwnCopy) {
    // A game tile template: the label is a child whose Text the tile's localized name fills.
    auto& label = GameObject::Create("Label", object);
    auto& text = label.AddComponent<ui::Text>();
    text.SetText("designed");
    localized->SetTargetText(&text);
    object->SetActive(true);
    EXPECT_EQ(text.text(), "designed") << "an empty reference keeps the designed text";
    localized->SetTableAndEntry("Common", "KEY_AM");
    EXPECT_EQ(text.text(), "上午");

    auto& copy = Instantiate(*object);
    auto* copiedText = copy.Find("Label")->GetComponent<ui::Text>();
    auto* copiedEvent = copy.GetComponent<LocalizeStringEvent>();
    // The target must point into the copied hierarchy. If it still pointed at the original label,
    // changing the copy would overwrite the original's text, which the last check rules out.
    EXPECT_EQ(copiedEvent->targetText(), copiedText);
    copiedEvent->SetTableAndEntry("Common", "KEY_ONLY_TW");
    EXPECT_EQ(copiedText->text(), "只有中文");
    EXPECT_EQ(text.text(), "上午");
}

} // namespace
