#include "engine/i18n/SmartTemplate.h"

#include <gtest/gtest.h>

using engine::SmartTemplate;

TEST(SmartTemplate, FillsIndexedPlaceholdersAndKeepsEverythingElse) {
    const std::vector<std::string> args{"小明", "3", "30", "65"};
    struct Case {
        const char* text;
        const char* expected;
    };
    // With four arguments, index 4 is the first without a value. In "{{{0}}}" the outer pairs
    // shrink to single braces around the filled {0}. The twenty-digit index exceeds 64 bits, so it
    // must be left as text and not wrap round to a valid index.
    const Case cases[] = {
        {"", ""},
        {"no placeholders", "no placeholders"},
        {"{0}", "小明"},
        {"{0}好，每週{1}天、每天{2}分鐘，腦年齡{3}歲", "小明好，每週3天、每天30分鐘，腦年齡65歲"},
        {"{3}{2}{1}{0}{0}", "65303小明小明"},
        {"{4} stays", "{4} stays"},
        {"{12} stays", "{12} stays"},
        {"{name} {} {-1} {0:00} { 0}", "{name} {} {-1} {0:00} { 0}"},
        {"{{0}} and {{{0}}}", "{0} and {小明}"},
        {"lone { and } and {0", "lone { and } and {0"},
        {"}}{{", "}{"},
        {"{99999999999999999999}", "{99999999999999999999}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SmartTemplate::Render(c.text, args), c.expected);
    }
}

TEST(SmartTemplate, PluralsFollowTheirArgument) {
    struct Case {
        const char* text;
        std::vector<std::string> args;
        const char* expected;
    };
    const Case cases[] = {
        {"{0} {0:plural:day|days}", {"1"}, "1 day"},
        {"{0} {0:plural:day|days}", {"2"}, "2 days"},
        {"{0} {0:plural:day|days}", {"0"}, "0 days"},
        {"{0} {0:plural:day|days}", {"11"}, "11 days"},
        {"{1} {1:plural:minute|minutes} left", {"x", "1"}, "1 minute left"},
        {"{0:plural:|s}", {"1"}, ""},
        {"{1:plural:a|b} kept without its argument", {"1"}, "{1:plural:a|b} kept without its argument"},
        {"{0:plural:one} {0:plural:a|b|c} {0:plural:a|b",
         {"1"},
         "{0:plural:one} {0:plural:a|b|c} {0:plural:a|b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SmartTemplate::Render(c.text, c.args), c.expected);
    }
}

TEST(SmartTemplate, ArgumentsAreNotRenderedAgain) {
    // The first argument itself looks like a placeholder. It must come out as "{1}", not "x", so
    // inserted text is not scanned again.
    EXPECT_EQ(SmartTemplate::Render("{0}-{1}", {"{1}", "x"}), "{1}-x");
    EXPECT_EQ(SmartTemplate::Render("{0}", {}), "{0}");
}
