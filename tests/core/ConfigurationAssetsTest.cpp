/*
 * Checks lookup and address joining in the URI list, and the filtered view of the game list.
 * Elements are filled in by hand and Resolve is called without an object. The game test asks the
 * same list several times, to show that emptying one result leaves the next untouched.
 */
#include "core/GameListConfigureScriptableObject.h"
#include "core/URIListScriptableObject.h"

#include <gtest/gtest.h>

namespace {

TEST(URIListScriptableObjectTest, GetElementMatchesTheIdExactlyAndTheFirstWins) {
    URIListScriptableObject list;
    list.elements = {
        {"", "EditMember", "first"}, {"", "EditMember", "second"}, {"", "GetTrainingNorm", "norm"}};
    ASSERT_NE(list.GetElement("EditMember"), nullptr);
    EXPECT_EQ(list.GetElement("EditMember")->URI, "first");
    EXPECT_EQ(list.GetElement("editmember"), nullptr);
    EXPECT_EQ(list.GetElement("EditMember "), nullptr);
    EXPECT_EQ(list.GetElement(""), nullptr);
}

struct ResolveCase {
    const char* base;
    const char* address;
    const char* expected;
};

TEST(URIListScriptableObjectTest, AddressesAreJoinedToTheBaseWithOneSlash) {
    // Slashes on both sides of the joint shrink to one: "base//" plus "api/norm" gives
    // "base/api/norm". An address that is a full URI replaces the base, and an empty base adds no
    // leading slash.
    const ResolveCase cases[] = {
        {"https://api.example.org", "api/norm", "https://api.example.org/api/norm"},
        {"https://api.example.org/", "/api/norm", "https://api.example.org/api/norm"},
        {"http://127.0.0.1:8080/base//", "api/norm", "http://127.0.0.1:8080/base/api/norm"},
        {"https://api.example.org", "https://other.example.org/x", "https://other.example.org/x"},
        {"", "api/norm", "api/norm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(URIListScriptableObject::Resolve(c.base, c.address), c.expected) << c.address;
}

TEST(GameListConfigureScriptableObjectTest, ActivityListIsANewListOfTheActiveElements) {
    GameListConfigureScriptableObject list;
    list.GameElements.push_back({.Tag = "bm01", .IsActive = true});
    list.GameElements.push_back({.Tag = "bm02", .IsActive = false});
    list.GameElements.push_back({.Tag = "bm03", .IsActive = true});

    auto first = list.GetActivityList();
    auto second = list.GetActivityList();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->Tag, "bm01");
    EXPECT_EQ(first[1]->Tag, "bm03");
    EXPECT_EQ(first, second);
    first.clear();
    EXPECT_EQ(list.GetActivityList().size(), 2u);
    // Compares addresses: GetAllGameList hands out the member itself, inactive elements included.
    EXPECT_EQ(&list.GetAllGameList(), &list.GameElements);
}

} // namespace
