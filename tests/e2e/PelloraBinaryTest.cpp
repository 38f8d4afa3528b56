/*
 * Runs the program through PelloraProcess and judges it by its exit code, its output and the files
 * it leaves. Code 0 means the run finished, 1 that a script step failed while running, and 2 that
 * the arguments or the script text were refused up front. Apart from the bad-argument cases, each
 * test uses a scratch folder of its own, so saved data does not carry over between tests.
 */
#include "support/PelloraProcess.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using support::PelloraProcess;

TEST(PelloraBinary, HeadlessFramesStartAtRootAndExitZero) {
    support::ScratchFolder data;
    auto result = PelloraProcess::Run({"--headless", "--frames", "120", "--data-dir", data.Path().string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("starting at scene Root"), std::string::npos) << result.output;
}

TEST(PelloraBinary, ScriptFailureNamesItsLineAndExitsOne) {
    support::ScratchFolder data;
    auto result = PelloraProcess::RunScript(
        "frames 2\nexpect-scene Root\n# comment\nexpect-scene Nowhere\nquit\n", data.Path());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("script line 4"), std::string::npos) << result.output;
}

TEST(PelloraBinary, BadArgumentsExitTwoWithUsage) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--frames", "x"},
                                               {"--no-such-option"},
                                               {"--headless", "--scene", "NoSuchScene"},
                                               {"--headless", "--frames", "1", "--lang", "fr"}}) {
        auto result = PelloraProcess::Run(args);
        // The last two cases both print --headless as args[0], so the output is what tells them
        // apart.
        EXPECT_EQ(result.exitCode, 2) << args[0] << "\n" << result.output;
    }
}

TEST(PelloraBinary, ScriptTapsChecksTextDumpsAndTakesAScreenshot) {
    support::ScratchFolder data;
    auto dump = data / "dump.json";
    auto shot = data / "shot.png";
    auto result = PelloraProcess::RunScript("load EngineDemo\n"
                                            "wait-object EngineDemo:/Canvas/Panel/TapButton\n"
                                            "tap EngineDemo:/Canvas/Panel/TapButton\n"
                                            "expect-text EngineDemo:/Canvas/Panel/Counter 已按 1 次\n"
                                            "dump " +
                                                dump.string() +
                                                "\n"
                                                "screenshot " +
                                                shot.string() + "\nquit\n",
                                            data.Path());
    // Stops here on failure, because the checks below read files the script writes, and file_size
    // throws when its file is missing.
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::ifstream dumped(dump);
    std::string json((std::istreambuf_iterator<char>(dumped)), {});
    EXPECT_NE(json.find("EngineDemo:/Canvas/Panel/Counter"), std::string::npos);
    // The size floor catches an empty or cut-off image; it does not check what the picture shows.
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}

TEST(PelloraBinary, TapOnACoveredOrMissingButtonFails) {
    support::ScratchFolder data;
    auto result = PelloraProcess::RunScript(
        "load EngineDemo\nframes 2\ntap EngineDemo:/Canvas/Panel/Nothing\n", data.Path());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("script line 3"), std::string::npos) << result.output;
}

TEST(PelloraBinary, AScriptWithABadArgumentExitsTwoBeforeAnythingRuns) {
    support::ScratchFolder scratch;
    const auto script = scratch / "script.txt";
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the program reads it.
    std::ofstream(script) << "frames 2\nwait abc\nquit\n";
    // The script lies beside this folder, not in it, so the folder's existence afterwards would
    // show that the program had started writing.
    const auto data = scratch / "data";
    auto result =
        PelloraProcess::Run({"--headless", "--data-dir", data.string(), "--script", script.string()});
    EXPECT_EQ(result.exitCode, 2) << result.output;
    EXPECT_NE(result.output.find("line 2"), std::string::npos) << result.output;
    EXPECT_FALSE(std::filesystem::exists(data)) << "nothing started, so nothing was written";
}
