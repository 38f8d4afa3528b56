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
        {"wait abc", "line 1: 'wait': expected a number from 0 to 86400, got 'abc'"},
        {"frames 1.5", "line 1: 'frames': expected a whole number of frames, got '1.5'"},
        {"frames 1\nframes 99999999999",
         "line 2: 'frames': expected a whole number of frames, got '99999999999'"},
        {"wait -1", "line 1: 'wait': expected a number from 0 to 86400, got '-1'"},
        {"wait 1e300", "line 1: 'wait': expected a number from 0 to 86400, got '1e300'"},
        {"wait-scene Home soon", "line 1: 'wait-scene': expected a number from 0 to 86400, got 'soon'"},
        {"tap-at 10 nan", "line 1: 'tap-at': expected a number, got 'nan'"},
        {"load Home sideways", "line 1: 'load': mode must be single or additive, got 'sideways'"},
        {"monkey 1", "line 1: 'monkey' takes 2 argument(s)"},
        {"monkey 1 lots", "line 1: 'monkey': expected a seed and a count of events, got 'lots'"},
        {"touch 10 up", "line 1: 'touch': expected a number, got 'up'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScriptParser::Parse(c.script).error, c.error) << c.script;
}
