/*
 * Checks how package references are turned into full locations and how catalog text is parsed,
 * written back and refused. Parsing takes the text together with the catalog's own location,
 * because package URLs in it may be relative. A refused catalog yields no value but an error that
 * names the faulty part, which the tests look for as a substring.
 */
#include "engine/content/ContentCatalog.h"
#include "engine/content/ContentLocation.h"

#include <gtest/gtest.h>

#include <string>

using engine::content::ContentCatalog;
using engine::content::ContentLocation;

namespace {

// Has the 64 hex digits of a SHA-256, in the lower case that parsed catalogs use.
const std::string kHash(64, 'a');

std::string CatalogWith(const std::string& package) {
    return R"({"version": 2, "labels": {"Games": [)" + package + "]}}";
}

} // namespace

TEST(ContentLocation, ResolvesPackageReferencesAgainstTheCatalog) {
    struct Case {
        const char* catalog;
        const char* reference;
        const char* expected;
    };
    // A relative reference replaces the last path segment of the catalog, whose query is dropped;
    // for a web catalog a leading / replaces the whole path, and // keeps just the scheme. For a
    // local catalog a leading / is an absolute path on disk.
    const Case cases[] = {
        {"http://127.0.0.1:8080/c/catalog.json?v=2", "p/a.pak", "http://127.0.0.1:8080/c/p/a.pak"},
        {"http://127.0.0.1:8080/c/catalog.json", "/root.pak", "http://127.0.0.1:8080/root.pak"},
        {"https://h/c/catalog.json", "//cdn/x.pak", "https://cdn/x.pak"},
        {"https://h/c/catalog.json", "http://other/x.pak", "http://other/x.pak"},
        {"/data/content/catalog.json", "a.pak", "/data/content/a.pak"},
        {"/data/content/catalog.json", "/elsewhere/a.pak", "/elsewhere/a.pak"},
        {"file:///data/catalog.json", "a.pak", "file:///data/a.pak"},
        {"catalog.json", "a.pak", "a.pak"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContentLocation::Resolve(c.catalog, c.reference), c.expected) << c.reference;

    EXPECT_TRUE(ContentLocation::IsRemote("HTTPS://h/x"));
    EXPECT_FALSE(ContentLocation::IsRemote("file:///x"));
    // File URLs are percent-decoded, so %20 becomes a space, while a plain path comes back
    // unchanged.
    EXPECT_EQ(ContentLocation::LocalPath("file:///my%20content/a.pak"), "/my content/a.pak");
    EXPECT_EQ(ContentLocation::LocalPath("/plain/a.pak"), "/plain/a.pak");
}

TEST(ContentCatalog, ReadsLabelsWithAbsolutePackageUrls) {
    // The entry has no name and an upper-case hash: the name comes from the last URL segment
    // without its query, and the hash is lowered to match kHash.
    auto text =
        CatalogWith(R"({"url": "p/bm07.pak?x=1", "size": 10, "sha256": ")" + std::string(64, 'A') + R"("})");
    auto parsed = ContentCatalog::Parse(text, "http://h/c/catalog.json");
    ASSERT_TRUE(parsed.value) << parsed.error;
    // The version is the number 2 in the text but is kept as a string.
    EXPECT_EQ(parsed.value->version(), "2");
    const auto& packages = parsed.value->PackagesOf("Games");
    ASSERT_EQ(packages.size(), 1u);
    EXPECT_EQ(packages[0].name, "bm07.pak");
    EXPECT_EQ(packages[0].url, "http://h/c/p/bm07.pak?x=1");
    EXPECT_EQ(packages[0].size, 10);
    EXPECT_EQ(packages[0].sha256, kHash);
    EXPECT_TRUE(parsed.value->PackagesOf("Other").empty());

    // The stored form reads back the same, without the original location.
    auto again = ContentCatalog::Parse(parsed.value->ToText(), "");
    ASSERT_TRUE(again.value) << again.error;
    EXPECT_EQ(again.value->ToText(), parsed.value->ToText());
}

TEST(ContentCatalog, EmptyCatalogsAreValid) {
    // A missing or null labels member means no labels, not an error.
    for (const char* text : {"{}", R"({"version": "1", "labels": {}})", R"({"labels": null})"}) {
        auto parsed = ContentCatalog::Parse(text, "/c/catalog.json");
        ASSERT_TRUE(parsed.value) << text << ": " << parsed.error;
        EXPECT_TRUE(parsed.value->labels().empty());
    }
}

TEST(ContentCatalog, RefusesDamagedCatalogsWithAReason) {
    struct Case {
        std::string text;
        const char* reason;
    };
    // Each text is damaged in one place, so the reason found must come from the check for that
    // damage.
    const Case cases[] = {
        {"{\"version\": ", "not JSON"},
        {"[]", "not a JSON object"},
        {R"({"labels": []})", "\"labels\" is not an object"},
        {R"({"labels": {"Games": {}}})", "label \"Games\""},
        {CatalogWith(R"({"size": 1, "sha256": ")" + kHash + R"("})"), "no \"url\""},
        {CatalogWith(R"({"url": "a", "size": -1, "sha256": ")" + kHash + R"("})"), "negative \"size\""},
        {CatalogWith(R"({"url": "a", "size": 1, "sha256": "abc"})"), "\"sha256\""},
        {CatalogWith(R"({"url": "a", "size": "big", "sha256": ")" + kHash + R"("})"), "size"},
        {R"({"version": {}, "labels": {}})", "\"version\""},
    };
    for (const auto& c : cases) {
        auto parsed = ContentCatalog::Parse(c.text, "/c/catalog.json");
        EXPECT_FALSE(parsed.value) << c.text;
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.text << " -> " << parsed.error;
    }
}
