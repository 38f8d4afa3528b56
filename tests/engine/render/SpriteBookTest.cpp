/*
 * Checks how a book of sprites is read from JSON: colours, shapes, images and texts per locale.
 * Most tests write or pass a small book, load it into a fresh SpriteBook and look entries up by
 * name with Find, which gives null for an unknown one. Errors are read through a LogCapture that
 * must exist before the load it watches. The last test loads the real book from the assets folder.
 */
#include "engine/render/SpriteBook.h"

#include "RenderTestHelpers.h"
#include "engine/i18n/Localization.h"
#include "engine/render/Png.h"
#include "engine/render/RenderService.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine::render;

// A colour is a hash sign with six or eight hex digits; other lengths, a missing sign or a non-hex
// digit give nullopt. Six digits mean full opacity. In "#00ff0080" the last pair is 0x80, so alpha
// is 128 / 255, about 0.5.
TEST(SpriteBook, ParsesHexColours) {
    struct Case {
        const char* text;
        std::optional<Color> color;
    };
    const Case cases[] = {
        {"#FF0000", Color{1, 0, 0, 1}},
        {"#00ff0080", Color{0, 1, 0, 128 / 255.0f}},
        {"#000000", Color{0, 0, 0, 1}},
        {"FF0000", std::nullopt},
        {"#FF00", std::nullopt},
        {"#GG0000", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpriteBook::ParseColor(c.text), c.color) << c.text;
}

TEST(SpriteBook, LoadsEntriesAndTheirImages) {
    render_test::TempFolder folder;
    Image picture(3, 2, {10, 20, 30, 255});
    std::filesystem::create_directories(folder.path() / "sprites");
    ASSERT_TRUE(Png::Write(folder.path() / "sprites" / "apple.png", picture));
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Load reads it. The image path inside is relative to the folder of the book.
    std::ofstream(folder.path() / "sprites.json") << R"({
        "apple": {"png": "sprites/apple.png"},
        "fruit": {"shape": "text", "text": "🍎", "color": "#FF000080"},
        "button": {"shape": "rounded", "color": "#336699", "text": "OK", "textColor": "#FFFFFF"}
    })";
    SpriteBook book;
    ASSERT_TRUE(book.Load(folder.path() / "sprites.json"));
    EXPECT_EQ(book.size(), 3u);
    const SpriteEntry* apple = book.Find("apple");
    ASSERT_NE(apple, nullptr);
    ASSERT_NE(apple->image, nullptr);
    EXPECT_EQ(apple->image->bytes(), picture.bytes());
    const SpriteEntry* fruit = book.Find("fruit");
    ASSERT_NE(fruit, nullptr);
    EXPECT_EQ(fruit->shape, SpriteShape::Text);
    EXPECT_EQ(fruit->text, "🍎");
    // The entry gives no textColor, so its "color" must serve for both.
    EXPECT_EQ(fruit->textColor, fruit->color) << "a text sprite's colour is its text's";
    const SpriteEntry* button = book.Find("button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->shape, SpriteShape::Rounded);
    EXPECT_EQ(button->textColor, (Color{1, 1, 1, 1}));
    EXPECT_EQ(book.Find("pear"), nullptr);
}

// Damage to the whole text makes the load fail with no entries; damage inside it does not. An
// entry that is no object is dropped, so {"a": 3, "b": {}} leaves one, while an entry with one bad
// field stays in the book.
TEST(SpriteBook, DamagedBookOrEntriesAreLoggedAndNeverFatal) {
    struct Case {
        const char* name;
        const char* json;
        bool loads;
        std::size_t entries;
        // Text the error must mention, so that the log names the culprit.
        const char* logged;
    };
    const Case cases[] = {
        {"not json", "{\"a\": ", false, 0, "damaged"},
        {"not an object", "[1, 2]", false, 0, "damaged"},
        {"entry not an object", R"({"a": 3, "b": {}})", true, 1, "\"a\""},
        {"unknown shape", R"({"a": {"shape": "blob"}})", true, 1, "blob"},
        {"bad colour", R"({"a": {"color": "red"}})", true, 1, "red"},
        {"missing image", R"({"a": {"png": "none.png"}})", true, 1, "none.png"},
        {"locale text not a string", R"({"a": {"texts": {"en": 5}}})", true, 1, "\"en\""},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier case's error from satisfying this one.
        support::LogCapture log;
        SpriteBook book;
        EXPECT_EQ(book.LoadFromString(c.json, "/tmp", "test.json"), c.loads) << c.name;
        EXPECT_EQ(book.size(), c.entries) << c.name;
        EXPECT_GE(render_test::CountErrors(log, c.logged), 1u) << c.name;
    }
}

// A word of one language gives way to the locale's own text; a locale without one keeps the word.
TEST(SpriteBook, ShowsTheTextOfTheCurrentLocale) {
    SpriteBook book;
    ASSERT_TRUE(book.LoadFromString(R"({"cover": {"text": "顏色", "texts": {"en": "●", "ja": ""}}})", "/tmp",
                                    "test.json"));
    const SpriteEntry* cover = book.Find("cover");
    ASSERT_NE(cover, nullptr);
    // An empty text for a locale is a choice, not a gap: "ja" shows nothing, while "zh-TW", which
    // has no entry, falls back to the word.
    const std::pair<const char*, const char*> cases[] = {{"zh-TW", "顏色"}, {"en", "●"}, {"ja", ""}};
    for (const auto& [locale, shown] : cases) {
        ASSERT_TRUE(engine::Localization::SetLocale(locale));
        // The entry was looked up once, before the loop: the locale is consulted when the text is
        // asked for, not at load.
        EXPECT_EQ(cover->ShownText(), shown) << locale;
    }
    // The locale is shared by the whole process, so it is put back for the tests that follow.
    engine::Localization::Reset();
}

TEST(SpriteBook, ShippedBookLoadsCleanly) {
    support::LogCapture log;
    SpriteBook book;
    ASSERT_TRUE(book.Load(RenderService::DefaultAssetsFolder() / "sprites.json"));
    for (const char* name : {"ui_button", "ui_panel", "ui_circle", "icon_star", "icon_back"})
        EXPECT_NE(book.Find(name), nullptr) << name;
    EXPECT_TRUE(log.errors().empty());
}
