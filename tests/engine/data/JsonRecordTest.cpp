/*
 * Exercises the mapping between C++ structs and JSON text. Each struct lists its keys and members
 * once in a Fields template, and both writing and reading go through that list. The tests cover
 * exact output, lenient reading, error messages that carry the path of the bad value, and what is
 * left in the target after a failed read. Item, Session and FloatHolder exist only to give the
 * mapping one member of each supported shape.
 */
#include "engine/data/JsonRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::json::Json;

// The values are not consecutive, so a mapping that wrote the position instead of the number would
// give 1 for Memory where 4 is expected.
enum class Ability { Reaction = 1, Memory = 4 };

struct Item {
    // An optional string keeps null apart from empty text: nullopt is written as null, and ""
    // stays "".
    std::optional<std::string> trainingType;
    std::optional<std::string> isFinished;
    bool isAI = false;

    // The visitor gets each member by reference, so a reader can assign through the same list that
    // a writer reads from. The order of the calls is the order of the keys in the output.
    template <class V> void Fields(V& v) {
        v("trainingType", trainingType);
        v("isFinished", isFinished);
        v("isAI", isAI);
    }
};

struct Session {
    std::optional<std::string> local_file_name;
    Ability training_ability_type = Ability::Reaction;
    int maximum_score = 0;
    // Needs more than 32 bits: the writing test stores 9000000000 here.
    long long stamp = 0;
    float training_time = 0;
    double ratio = 0;
    std::string label;
    std::vector<int> levels;
    std::optional<std::vector<Item>> items;
    std::shared_ptr<Item> current;
    std::vector<std::shared_ptr<Item>> shared;
    // Holds arbitrary JSON as it came. It starts as null and stays null when the key is absent.
    Json extra;

    template <class V> void Fields(V& v) {
        v("local_file_name", local_file_name);
        v("training_ability_type", training_ability_type);
        v("maximum_score", maximum_score);
        v("stamp", stamp);
        v("training_time", training_time);
        v("ratio", ratio);
        v("label", label);
        v("levels", levels);
        v("items", items);
        v("current", current);
        v("shared", shared);
        v("extra", extra);
    }
};

// Fills the members with distinct values and compares the full text, which fixes key order,
// spacing and null handling together. The unset current and the nullptr inside shared both come
// out as null instead of being left out.
TEST(JsonRecord, WritesCompactInDeclarationOrder) {
    Session session;
    session.local_file_name = "20240501093000";
    session.training_ability_type = Ability::Memory;
    session.maximum_score = 100;
    session.stamp = 9000000000LL;
    session.training_time = 12.5f;
    session.ratio = 0.1;
    session.label = "";
    session.levels = {1, 2};
    session.items = std::vector<Item>{{"bm01", std::nullopt, true}};
    session.shared = {std::make_shared<Item>(Item{"bm02", "1", false}), nullptr};
    // The keys are deliberately not alphabetical: the expected text keeps "z" before "a", so the
    // Json type must preserve insertion order.
    session.extra = Json::parse(R"({"z":1,"a":[true]})");
    EXPECT_EQ(
        engine::json::ToJsonText(session),
        R"({"local_file_name":"20240501093000","training_ability_type":4,"maximum_score":100,)"
        R"("stamp":9000000000,"training_time":12.5,"ratio":0.1,"label":"","levels":[1,2],)"
        R"("items":[{"trainingType":"bm01","isFinished":null,"isAI":true}],"current":null,)"
        R"("shared":[{"trainingType":"bm02","isFinished":"1","isAI":false},null],"extra":{"z":1,"a":[true]}})");
}

struct FloatHolder {
    float f = 0;
    template <class V> void Fields(V& v) { v("f", f); }
};

// A float must not be widened to double before printing, or 0.1f would show as
// 0.10000000149011612. One third needs eight digits to read back as the same float, one more than
// Format::Float gives. Whole values keep a ".0".
TEST(JsonRecord, FloatIsWrittenInShortestFloatForm) {
    struct Case {
        float value;
        const char* text;
    };
    for (auto [value, text] : {Case{0.1f, "0.1"}, Case{66.66667f, "66.66667"}, Case{120.0f, "120.0"},
                               Case{1.0f / 3.0f, "0.33333334"}}) {
        FloatHolder holder{value};
        EXPECT_EQ(engine::json::ToJsonText(holder), std::string(R"({"f":)") + text + "}") << text;
    }
}

// The input order differs from Fields and the unknown key holds nested data that must be skipped
// whole. The string "7" is accepted for an int and the whole number 120 for a float. Absent keys
// such as stamp and levels keep the values the struct starts with.
TEST(JsonRecord, ReadsAnyOrderKeepsDefaultsAndIgnoresUnknownKeys) {
    auto session = engine::json::Parse<Session>(
        R"({"unknown":{"deep":[1]},"maximum_score":"7","training_time":120,"local_file_name":null,)"
        R"("training_ability_type":4,"items":[{"isAI":true,"trainingType":""}],"current":{"isFinished":"0"}})");
    ASSERT_TRUE(session);
    EXPECT_EQ(session->maximum_score, 7);
    EXPECT_FLOAT_EQ(session->training_time, 120.0f);
    EXPECT_EQ(session->local_file_name, std::nullopt);
    EXPECT_EQ(session->training_ability_type, Ability::Memory);
    EXPECT_EQ(session->stamp, 0);
    EXPECT_TRUE(session->levels.empty());
    // Asserted, not expected, because the lines below dereference the optional and index its first
    // element.
    ASSERT_TRUE(session->items && session->items->size() == 1);
    EXPECT_EQ((*session->items)[0].trainingType, std::optional<std::string>(""));
    EXPECT_EQ((*session->items)[0].isFinished, std::nullopt);
    EXPECT_TRUE((*session->items)[0].isAI);
    ASSERT_TRUE(session->current);
    EXPECT_EQ(session->current->isFinished, std::optional<std::string>("0"));
    EXPECT_TRUE(session->extra.is_null());
}

// A string member accepts a bare number or bool and stores its JSON spelling, so 12 becomes "12".
// Null clears the optional, while an empty JSON string gives empty text.
TEST(JsonRecord, TextFieldsTakeTheLiteralOfNumbersAndBools) {
    struct Case {
        const char* json;
        std::optional<std::string> text;
    };
    for (const auto& [json, text] : std::vector<Case>{{"12", "12"},
                                                      {"1.5", "1.5"},
                                                      {"-3", "-3"},
                                                      {"true", "true"},
                                                      {"null", std::nullopt},
                                                      {R"("")", ""},
                                                      {R"("abc")", "abc"}}) {
        auto item = engine::json::Parse<Item>(std::string(R"({"trainingType":)") + json + "}");
        ASSERT_TRUE(item) << json;
        EXPECT_EQ(item->trainingType, text) << json;
    }
}

// An int rejects fractions and values beyond its range instead of truncating them. Errors inside
// lists carry the full path with a zero-based index: in the shared case element 0 is a valid null,
// so the fault is reported at "shared[1].trainingType". A wrong top-level type has no key and is
// named "the document".
TEST(JsonRecord, WrongTypesFailNamingTheKey) {
    struct Case {
        const char* json;
        const char* key;
    };
    for (const auto& [json, key] :
         std::vector<Case>{{R"({"maximum_score":"seven"})", "\"maximum_score\""},
                           {R"({"maximum_score":1.5})", "\"maximum_score\""},
                           {R"({"maximum_score":99999999999})", "\"maximum_score\""},
                           {R"({"label":[1]})", "\"label\""},
                           {R"({"levels":{"a":1}})", "\"levels\""},
                           {R"({"items":[{"isAI":"maybe"}]})", "\"items[0].isAI\""},
                           {R"({"shared":[null,{"trainingType":{}}]})", "\"shared[1].trainingType\""},
                           {R"([1,2])", "the document"},
                           {R"({"label":)", "not valid JSON"}}) {
        auto result = engine::json::ParseWithError<Session>(json);
        EXPECT_FALSE(result.value) << json;
        EXPECT_NE(result.error.find(key), std::string::npos) << json << " -> " << result.error;
    }
}

// Compares the text of both sides because Session has no equality operator, and its shared
// pointers would compare by address anyway.
TEST(JsonRecord, RoundTripsNestedListsAndTopLevelArrays) {
    std::vector<Session> sessions(2);
    sessions[0].items = std::vector<Item>{{"bm03", "1", false}, {std::nullopt, "", true}};
    sessions[1].shared = {std::make_shared<Item>(Item{"bm04", std::nullopt, true})};
    sessions[1].levels = {3, 4, 5};
    auto text = engine::json::ToJsonText(sessions);
    auto back = engine::json::Parse<std::vector<Session>>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(engine::json::ToJsonText(*back), text);
}

TEST(JsonRecord, FailedFromJsonLeavesTheTargetUntouched) {
    // trainingType is valid in the input and comes before isAI in Fields, so reading straight into
    // item would already have replaced "bm05" with "x" when isAI fails.
    Item item{"bm05", "0", true};
    std::string error;
    EXPECT_FALSE(engine::json::FromJson(Json::parse(R"({"trainingType":"x","isAI":[]})"), item, error));
    EXPECT_EQ(item.trainingType, std::optional<std::string>("bm05"));
    EXPECT_NE(error.find("isAI"), std::string::npos);
}

} // namespace
