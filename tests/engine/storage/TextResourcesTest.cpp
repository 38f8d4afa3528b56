/*
 * Checks that a text resource is found by its file name with or without the extension, and that a
 * missing one is logged and gives no value. The fixture points the global assets folder at a
 * scratch folder with a small "resources" folder in it, and resets the setting after each test.
 */
#include "engine/storage/TextResources.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::TextResources;

class TextResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetAssetsFolder(scratch_.Path());
        // Written with a byte order mark, while the expected text has none, so Load has to strip
        // it.
        engine::AtomicFile::WriteTextWithBom(scratch_ / "resources" / "default-norm.json",
                                             "{\"code\":\"0\"}");
        engine::AtomicFile::Write(scratch_ / "resources" / "bm15-topic-list.txt", "1+4\n2+3\n");
        engine::AtomicFile::Write(scratch_ / "resources" / "plain", "as named");
    }
    void TearDown() override { engine::Paths::Reset(); }

    support::ScratchFolder scratch_;
};

TEST_F(TextResourcesTest, FindsNamesWithOrWithoutExtension) {
    struct Case {
        const char* name;
        const char* text;
    };
    for (const auto& [name, text] : std::vector<Case>{{"default-norm", "{\"code\":\"0\"}"},
                                                      {"default-norm.json", "{\"code\":\"0\"}"},
                                                      {"bm15-topic-list", "1+4\n2+3\n"},
                                                      {"bm15-topic-list.txt", "1+4\n2+3\n"},
                                                      {"plain", "as named"}})
        EXPECT_EQ(TextResources::Load(name), text) << name;
}

TEST_F(TextResourcesTest, MissingResourceIsLoggedAndGivesNothing) {
    std::vector<std::string> errors;
    // Other levels are ignored, so an extra information line would not upset the count. The sink
    // refers to the local vector and is removed before that goes out of scope.
    auto sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    auto text = TextResources::Load("no-such-resource");
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(text, std::nullopt);
    // Stops the test unless there is exactly one error, as errors[0] must exist for the next
    // check.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no-such-resource"), std::string::npos);
}

} // namespace
