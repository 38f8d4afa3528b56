#include "support/PelloraProcess.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

using support::PelloraProcess;

TEST(PelloraBinary, HeadlessFramesStartAtRootAndExitZero) {
    support::ScratchFolder data;
    auto result = PelloraProcess::Run({"--headless", "--frames", "120", "--data-dir", data.Path().string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("starting at scene Root"), std::string::npos) << result.output;
}

TEST(PelloraBinary, ScriptFailureNamesItsLineAndExitsOne) {
    support::ScratchFolder data;
    auto result = PelloraProcess::RunScript("frames 2\nexpect-scene Root\n# comment\nexpect-scene Nowhere\nquit\n",
                                            data.Path());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("script line 4"), std::string::npos) << result.output;
}

TEST(PelloraBinary, BadArgumentsExitTwoWithUsage) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--frames", "x"}, {"--no-such-option"}, {"--headless", "--scene", "NoSuchScene"}}) {
        auto result = PelloraProcess::Run(args);
        EXPECT_EQ(result.exitCode, 2) << args[0] << "\n" << result.output;
    }
}
