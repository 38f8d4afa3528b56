#include "engine/automation/ScriptParser.h"

#include <gtest/gtest.h>

using engine::automation::ScriptParser;

TEST(ScriptParser, ReadsCommandsSkippingCommentsAndKeepingLineNumbers) {
    auto result = ScriptParser::Parse("# start\nframes 10\n\n  expect-text Root:/Canvas/Title 今日 訓練  \n"
                                      "type Name  王 小明\nload bm05_guide additive\nquit");
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.commands.size(), 5u);
    EXPECT_EQ(result.commands[0].line, 2);
    EXPECT_EQ(result.commands[1].args, (std::vector<std::string>{"Root:/Canvas/Title", "今日 訓練"}));
    EXPECT_EQ(result.commands[2].args, (std::vector<std::string>{"Name", "王 小明"}));
    EXPECT_EQ(result.commands[3].args, (std::vector<std::string>{"bm05_guide", "additive"}));
    EXPECT_EQ(result.commands[4].line, 7);
}

TEST(ScriptParser, RefusesUnknownCommandsAndWrongArgumentCounts) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"frames 1\nfly away", "line 2: unknown command 'fly'"},
        {"frames", "line 1: 'frames' takes 1 argument(s)"},
        {"load a b c", "line 1: 'load' takes 1 to 2 argument(s)"},
        {"quit now", "line 1: 'quit' takes 0 argument(s)"},
    };
    for (const auto& c : cases) EXPECT_EQ(ScriptParser::Parse(c.script).error, c.error) << c.script;
}
