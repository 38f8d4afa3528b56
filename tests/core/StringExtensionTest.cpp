/*
 * A table of texts run through StringExtension::IsValidJson shows that, once outer white space is
 * trimmed, only the first and last characters decide: `{not json inside}` passes, while `[}` and a
 * lone `{` fail.
 */
#include "core/StringExtension.h"

#include <gtest/gtest.h>

namespace {

struct JsonShapeCase {
    const char* text;
    bool valid;
};

TEST(StringExtensionTest, IsValidJsonChecksOnlyTheOuterCharacters) {
    const JsonShapeCase cases[] = {
        {"  {\"a\":1}\n ", true},
        {"[]", true},
        {"{}", true},
        {"{not json inside}", true},
        {"", false},
        {"   \t", false},
        {"{", false},
        {"}", false},
        {"[}", false},
        {"null", false},
        {"\"{}\"", false},
        {"{\"a\":1} x", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtension::IsValidJson(c.text), c.valid) << '"' << c.text << '"';
    }
}

} // namespace
