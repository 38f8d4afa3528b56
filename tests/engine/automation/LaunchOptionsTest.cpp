/*
 * Feeds argument lists to the launch options parser and checks the options or the error it
 * returns; no app is started, since the parser reports bad input through its error field.
 */
#include "engine/automation/LaunchOptions.h"

#include <gtest/gtest.h>

using engine::automation::LaunchOptionsParser;

TEST(LaunchOptions, ReadsEveryOption) {
    // Values are given in both accepted forms, "--frames=120" in one argument and "--seed 7" in
    // two. The deep link holds an = of its own and must still arrive whole.
    auto r =
        LaunchOptionsParser::Parse({"--headless", "--script", "a.txt", "--frames=120", "--seed", "7",
                                    "--offline", "--deeplink", "pellora://x?data={}", "--scene", "bm05_guide",
                                    "--lang", "en", "--data-dir", "/tmp/d", "--check-readable"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.script, "a.txt");
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_TRUE(r.options.offline);
    EXPECT_EQ(r.options.deeplinks, std::vector<std::string>{"pellora://x?data={}"});
    EXPECT_EQ(r.options.scene, "bm05_guide");
    EXPECT_EQ(r.options.lang, "en");
    EXPECT_TRUE(r.options.checkReadable);
    // Left out, the flag stays off, so the true above comes from the argument and not from a
    // default.
    EXPECT_FALSE(LaunchOptionsParser::Parse({"--headless"}).options.checkReadable);
    for (const char* lang : {"zh-TW", "ja"})
        EXPECT_EQ(LaunchOptionsParser::Parse({"--lang", lang}).options.lang, lang);
}

TEST(LaunchOptions, RefusesBadArguments) {
    // In order: a word for a number, a negative seed, a missing value, an unknown option, then
    // languages outside the accepted set. "EN" fails although "en" passes, so case counts, and an
    // empty value after = is refused too.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--frames", "many"},
                                                                  {"--seed", "-1"},
                                                                  {"--script"},
                                                                  {"--colour", "red"},
                                                                  {"--lang", "fr"},
                                                                  {"--lang", "zh-CN"},
                                                                  {"--lang", "EN"},
                                                                  {"--lang="}}) {
        EXPECT_NE(LaunchOptionsParser::Parse(args).error, "") << args[0];
    }
}
