/*
 * Checks where FileStorageManager puts its files and how it finds, reads and deletes them. Most
 * tests set a current player on configure_, write below a main folder, then compare the path, the
 * raw bytes or the content read back. Player files lie in main folder / area / "id name", so
 * changing the current player changes what the same call sees. Account files lie directly in their
 * main folder and need no player. Written files begin with a byte order mark that reading removes.
 */
#include "core/FileStorageManager.h"

#include "core/CompleteDateJsonObject.h"
#include "core/PlayerDataJsonObject.h"

#include "support/PlayerStorageFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The UTF-8 byte order mark, expected in raw bytes but not in content that has been read back.
constexpr std::string_view kBom = "\xEF\xBB\xBF";
const std::string kMonthJson = R"({"Elements":[{"Status":false,"CompleteDate":"2024-05-01"}]})";

class FileStorageManagerTest : public support::PlayerStorageFixture {
protected:
    fs::path Main(std::string_view folder) const { return DataFolder() / folder; }

    FileStorageManager store_;
};

TEST_F(FileStorageManagerTest, MonthFileLiesInTheCommunityAndPlayerFolderWithAByteOrderMark) {
    configure_.SetCurrentPlayer(MakePlayer("1024", "王小明", "大安社區"));
    ASSERT_TRUE(store_.WriteObjectAsJSONFileWithPlayerConfigure(configure_, Main("COMPLETED_DATE"),
                                                                "COMPLETED_DATE_2024_05", kMonthJson));

    // The path is spelled out here and not asked of the store, so a change of layout, which would
    // orphan files already saved, fails the test. The ".json" is added by the store.
    const fs::path expected =
        Main("COMPLETED_DATE") / "大安社區" / "1024 王小明" / "COMPLETED_DATE_2024_05.json";
    EXPECT_EQ(FileBytes(expected), std::string(kBom) + kMonthJson);
    EXPECT_EQ(
        store_.ReadJSONFileContentWithName(configure_, Main("COMPLETED_DATE"), "COMPLETED_DATE_2024_05"),
        kMonthJson);
    const auto month = store_.ReadJSONFileToObjectWithName<CompleteDateJsonObject::Root>(
        configure_, Main("COMPLETED_DATE"), "COMPLETED_DATE_2024_05");
    ASSERT_TRUE(month);
    ASSERT_EQ(month->Elements.size(), 1u);
    EXPECT_EQ(month->Elements[0].CompleteDate, "2024-05-01");
}

TEST_F(FileStorageManagerTest, LookupByNameIsExactAndCaseSensitive) {
    configure_.SetCurrentPlayer(MakePlayer("1024", "王小明", "大安社區"));
    store_.WriteObjectAsJSONFileWithPlayerConfigure(configure_, Main("TRAINING_NORM"), "bm01", "{}");

    EXPECT_TRUE(store_.CheckIfFileExistWithFileName(configure_, Main("TRAINING_NORM"), "bm01"));
    // These differ from "bm01" by letter case, by a missing last character and by an added
    // extension. None may match, so a caller has to pass the exact name without ".json".
    for (std::string_view other : {"BM01", "bm0", "bm01.json"}) {
        EXPECT_FALSE(store_.CheckIfFileExistWithFileName(configure_, Main("TRAINING_NORM"), other)) << other;
        EXPECT_EQ(store_.ReadJSONFileContentWithName(configure_, Main("TRAINING_NORM"), other), "") << other;
    }
    // A main folder that does not exist counts as not found.
    EXPECT_FALSE(store_.CheckIfFileExistWithFileName(configure_, Main("NEVER_WRITTEN"), "bm01"));
}

TEST_F(FileStorageManagerTest, LookupByNameFindsFilesInSubfoldersFirstInPathOrder) {
    configure_.SetCurrentPlayer(MakePlayer("1024", "王小明", "大安社區"));
    const auto folder = store_.PlayerFolder(configure_, Main("TRAINING_NORM"));
    ASSERT_TRUE(folder);
    // WriteContentTo takes the complete path, extension included, and creates the missing "later"
    // folder. The lookup below is given just the main folder and the name, so it has to search
    // down into subfolders.
    ASSERT_TRUE(store_.WriteContentTo(*folder / "later" / "bm02.json", R"({"at":"later"})"));
    EXPECT_EQ(store_.ReadJSONFileContentWithName(configure_, Main("TRAINING_NORM"), "bm02"),
              R"({"at":"later"})");

    // "A" sorts before "bm03.json", so its file is the one found.
    ASSERT_TRUE(store_.WriteContentTo(*folder / "bm03.json", R"({"at":"folder"})"));
    ASSERT_TRUE(store_.WriteContentTo(*folder / "A" / "bm03.json", R"({"at":"A"})"));
    EXPECT_EQ(store_.ReadJSONFileContentWithName(configure_, Main("TRAINING_NORM"), "bm03"), R"({"at":"A"})");
    EXPECT_FALSE(store_.CheckIfFileExistWithFileName(configure_, Main("TRAINING_NORM"), "bm04"));
}

TEST_F(FileStorageManagerTest, PlayersWithOneNameAndDifferentIdsKeepSeparateFolders) {
    // The names and areas are equal and one id is the beginning of the other, so the records stay
    // apart only if the whole id is part of the folder name.
    const Player first = MakePlayer("7", "陳美玲", "大安社區");
    const Player second = MakePlayer("70", "陳美玲", "大安社區");
    configure_.SetCurrentPlayer(first);
    store_.WriteObjectAsJSONFileWithPlayerConfigure(configure_, Main("TRAINING"), "record", R"({"who":7})");
    configure_.SetCurrentPlayer(second);
    store_.WriteObjectAsJSONFileWithPlayerConfigure(configure_, Main("TRAINING"), "record", R"({"who":70})");

    EXPECT_EQ(store_.ReadJSONFileContentWithName(configure_, Main("TRAINING"), "record"), R"({"who":70})");
    // Going back to the first player shows that the second write, with the same main folder and
    // file name, did not replace the first record.
    configure_.SetCurrentPlayer(first);
    EXPECT_EQ(store_.ReadJSONFileContentWithName(configure_, Main("TRAINING"), "record"), R"({"who":7})");
    EXPECT_TRUE(fs::exists(Main("TRAINING") / "大安社區" / "7 陳美玲" / "record.json"));
    EXPECT_TRUE(fs::exists(Main("TRAINING") / "大安社區" / "70 陳美玲" / "record.json"));
}

// Raw player details together with the two folder names they must turn into below the main folder.
struct UnsafeNameCase {
    std::string memberId;
    std::string name;
    std::string area;
    std::string expectedArea;
    std::string expectedPlayerFolder;
};

TEST_F(FileStorageManagerTest, NamesFromDataCannotLeaveTheirMainFolder) {
    // Slashes, backslashes and control characters become "_", so "../../x" turns into the single
    // name ".._.._x". An area that is just "." or ".." becomes "_" as a whole, while dots within a
    // longer name stay. The id ".." with an empty name gives ".. ", whose trailing space makes it
    // an ordinary name and not the parent folder.
    const UnsafeNameCase cases[] = {
        {"1", "../../x", "大安社區", "大安社區", "1 .._.._x"},
        {"2", "a/b", "c\\d", "c_d", "2 a_b"},
        {"3", "王", "..", "_", "3 王"},
        {"4", "王", ".", "_", "4 王"},
        {"5", "王", "../../..", ".._.._..", "5 王"},
        {"..", "", "大安社區", "大安社區", ".. "},
        {"6", "x\x7Fy", "a\x1B[1m", "a_[1m", "6 x_y"},
    };
    const fs::path main = Main("TRAINING");
    for (const auto& c : cases) {
        configure_.SetCurrentPlayer(MakePlayer(c.memberId, c.name, c.area));
        ASSERT_TRUE(store_.WriteObjectAsJSONFileWithPlayerConfigure(configure_, main, "f", "{}")) << c.name;
        EXPECT_TRUE(fs::is_regular_file(main / c.expectedArea / c.expectedPlayerFolder / "f.json")) << c.name;
        EXPECT_EQ(store_.ReadJSONFileContentWithName(configure_, main, "f"), "{}") << c.name;
    }
    // Nothing was written outside the TRAINING folder.
    for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
        // The data folder also holds prefs.json, which is not written by the calls under test.
        if (!entry.is_regular_file() || entry.path().filename() == "prefs.json") continue;
        const auto relative = fs::relative(entry.path(), main);
        // A relative path whose first part is ".." leads out of the main folder, and an empty one
        // means that no relative path could be formed.
        EXPECT_FALSE(relative.empty() || *relative.begin() == "..") << entry.path();
    }
}

TEST_F(FileStorageManagerTest, AccountFileOutlivesSignOutAndStaysInItsFolder) {
    const fs::path main = Main("OFFLINE_PLAYER_LIST");
    const std::string reply = R"({"data":[{"member_id":"1024","name":"x"}]})";
    ASSERT_TRUE(store_.WriteObjectAsJSONFileWithOutPlayerConfigure(main, "group-a", reply));
    // A separator in an account file's name is replaced as well, so this lands in the main folder
    // as ".._escape.json" and not one level up.
    ASSERT_TRUE(store_.WriteObjectAsJSONFileWithOutPlayerConfigure(main, "../escape", "{}"));

    // A new manager shares no memory with store_, so what it reads must come from the disk. No
    // player has been set at any point in this test.
    FileStorageManager afterSignIn;
    const auto players =
        afterSignIn.ReadJSONFileToObjectWithOutPlayerConfigure<PlayerDataJsonObject>(main, "group-a");
    ASSERT_TRUE(players);
    ASSERT_EQ(players->data.size(), 1u);
    EXPECT_EQ(players->data[0].member_id, "1024");
    EXPECT_EQ(FileBytes(main / "group-a.json"), std::string(kBom) + reply);
    EXPECT_TRUE(fs::exists(main / ".._escape.json"));
    EXPECT_FALSE(
        afterSignIn.ReadJSONFileToObjectWithOutPlayerConfigure<PlayerDataJsonObject>(main, "group-b"));
    EXPECT_FALSE(afterSignIn.ReadJSONFileToObjectWithOutPlayerConfigure<PlayerDataJsonObject>(Main("NONE"),
                                                                                              "group-a"));
    // An empty main folder is refused, and nothing is written.
    EXPECT_FALSE(store_.WriteObjectAsJSONFileWithOutPlayerConfigure("", "group-a", reply));
}

TEST_F(FileStorageManagerTest, AllRecordsAreReadInNameOrderAndADamagedOneIsSkipped) {
    configure_.SetCurrentPlayer(MakePlayer("1024", "王小明", "大安社區"));
    const fs::path main = Main("TRAINING");
    // With no folder yet the result is an empty optional, which a caller can tell apart from a
    // list without records.
    EXPECT_FALSE(store_.ReadJSONFilesToObject<GamePlayedDataJsonObject>(configure_, main));

    // Written out of order on purpose. The names are timestamps of equal length, so sorting them
    // as text also sorts them by time.
    for (std::string_view stem : {"20240503100812", "20240501090000", "20240502120000"})
        store_.WriteObjectAsJSONFileWithPlayerConfigure(
            configure_, main, stem, R"({"local_file_name":")" + std::string(stem) + "\"}");
    // The broken record sorts before the others, so reading has to carry on past a failure on the
    // first file.
    store_.WriteObjectAsJSONFileWithPlayerConfigure(configure_, main, "20240501000000",
                                                    "{\"secret\": broken");

    const auto records = store_.ReadJSONFilesToObject<GamePlayedDataJsonObject>(configure_, main);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 3u);
    EXPECT_EQ((*records)[0].local_file_name, "20240501090000");
    EXPECT_EQ((*records)[1].local_file_name, "20240502120000");
    EXPECT_EQ((*records)[2].local_file_name, "20240503100812");
    EXPECT_TRUE(LoggedErrorContaining("20240501000000.json"));
    // The log names the damaged file but must not repeat its content, which in real use is a
    // player's data.
    EXPECT_FALSE(LoggedErrorContaining("secret"));

    // Index 2 gives the middle one of the three good records, and 4 lies beyond the end and gives
    // none.
    const auto second = store_.ReadJSONFileToObjectWithIndex<GamePlayedDataJsonObject>(configure_, main, 2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->local_file_name, "20240502120000");
    EXPECT_FALSE(store_.ReadJSONFileToObjectWithIndex<GamePlayedDataJsonObject>(configure_, main, 4));
    // Asking for the damaged record by its name gives an empty optional, although the file exists.
    EXPECT_FALSE(
        store_.ReadJSONFileToObjectWithName<GamePlayedDataJsonObject>(configure_, main, "20240501000000"));
}

TEST_F(FileStorageManagerTest, SessionRecordIsWrittenUnderItsFileNameAndDeletedExactly) {
    configure_.SetCurrentPlayer(MakePlayer("1024", "王小明", "大安社區"));
    GamePlayedDataJsonObject record;
    record.local_file_name = "20240503100812";
    record.training_type = "bm04";
    record.training_ability_type = SystemUtility::TrainingAbilityType::Logic;
    // WritePlayerDataAsJSON takes no record. It writes the last session held by the configuration,
    // and that session's local_file_name becomes the file name, so both must be set first.
    configure_.LastGamePlayedData = record;
    ASSERT_TRUE(store_.WritePlayerDataAsJSON(configure_));

    const fs::path main = SystemUtility::TRAINING_JSONFilePath();
    const auto read =
        store_.ReadJSONFileToObjectWithName<GamePlayedDataJsonObject>(configure_, main, "20240503100812");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->training_type, "bm04");
    EXPECT_EQ(read->training_ability_type, SystemUtility::TrainingAbilityType::Logic);

    // One character short of the real name. Deleting compares the whole name, so a beginning that
    // fits removes nothing and returns false.
    EXPECT_FALSE(store_.DeleteJSONFile(configure_, main, "2024050310081"));
    EXPECT_TRUE(store_.DeleteJSONFile(configure_, main, "20240503100812"));
    EXPECT_FALSE(store_.CheckIfFileExistWithFileName(configure_, main, "20240503100812"));
}

TEST_F(FileStorageManagerTest, WithoutACurrentPlayerNothingIsWrittenOrFound) {
    EXPECT_FALSE(store_.WriteObjectAsJSONFileWithPlayerConfigure(configure_, Main("TRAINING"), "f", "{}"));
    EXPECT_FALSE(store_.WriteObjectAsCSVFile(configure_, "x\n"));
    EXPECT_EQ(store_.ReadCSVFileToString(configure_), "");
    EXPECT_FALSE(store_.ReadJSONFilesToObject<GamePlayedDataJsonObject>(configure_, Main("TRAINING")));
    // The missing player is noticed before anything touches the disk, so not even the main folder
    // is created.
    EXPECT_FALSE(fs::exists(Main("TRAINING")));
    EXPECT_TRUE(LoggedErrorContaining("沒有目前的玩家"));
}

// Names that can't be deciphered, are missing or are too long still have to give a usable folder,
// and a different one for each of these players, or their records would mix.
TEST_F(FileStorageManagerTest, PlayersWhoseNamesCannotBeUsedGetSafeFoldersOfTheirOwn) {
    const std::string longName(400, 'a');
    // Mixes one-byte and three-byte characters, so its length in bytes is not its number of
    // characters, and shortening it has to respect both.
    const std::string longChinese =
        std::string(70, 'x') + "王小明王小明王小明王小明王小明王小明王小明王小明王小明王小明王小明王小明";
    Player undecipheredName = MakePlayer("1024", "王小明", "大安社區");
    // Plain text put directly into the field, which the store can't decipher. The next player has
    // the same id and area and differs just in this unreadable text, yet needs another folder.
    undecipheredName.name = "not enciphered!";
    Player otherUndecipheredName = MakePlayer("1024", "王小明", "大安社區");
    otherUndecipheredName.name = "also not enciphered";
    Player undecipheredArea = MakePlayer("1025", "王小明", "大安社區");
    undecipheredArea.area_name = "%%%";
    Player noName = MakePlayer("1026", "王小明", "大安社區");
    noName.name.reset();
    const Player players[] = {undecipheredName,
                              otherUndecipheredName,
                              undecipheredArea,
                              noName,
                              MakePlayer("1027", longName, "大安社區"),
                              MakePlayer("1027", longName + "b", "大安社區"),
                              MakePlayer("1028", longChinese, std::string(300, 'c'))};
    std::vector<fs::path> folders;
    for (const auto& player : players) {
        configure_.SetCurrentPlayer(player);
        const auto folder = store_.PlayerFolder(configure_, Main("TRAINING"));
        ASSERT_TRUE(folder);
        ASSERT_TRUE(store_.WriteObjectAsJSONFileWithPlayerConfigure(configure_, Main("TRAINING"), "f", "{}"));
        // The report's path is built from the same names, so it has to cope with them too.
        ASSERT_TRUE(store_.WriteObjectAsCSVFile(configure_, "x\n"));
        EXPECT_EQ(store_.ReadJSONFileContentWithName(configure_, Main("TRAINING"), "f"), "{}");
        // size() counts bytes, not characters. The limit applies to the area folder and the player
        // folder separately.
        for (const auto& part : fs::relative(*folder, Main("TRAINING")))
            EXPECT_LE(part.string().size(), 200u);
        // Compares with the folders of the players before. The two long names share an id and
        // their first 400 characters, so cutting them to length alone would give the same folder
        // twice.
        EXPECT_EQ(std::count(folders.begin(), folders.end(), *folder), 0) << *folder;
        folders.push_back(*folder);
    }
    // rfind with position 0 tests how the name starts. The id stays in front, followed by "name-"
    // where the real name is unreadable, or by the beginning of a name that is too long.
    EXPECT_EQ(folders[0].filename().string().rfind("1024 name-", 0), 0u);
    EXPECT_EQ(folders[4].filename().string().rfind("1027 aaa", 0), 0u);
    EXPECT_TRUE(LoggedErrorContaining("無法解密"));
}

TEST_F(FileStorageManagerTest, PlainPathsReadBackWithoutTheMark) {
    const fs::path file = DataFolder() / "shared" / "table.csv";
    // Plain paths involve neither the configuration nor a player. The mark is still written and
    // removed again on reading, and a file that does not exist reads as an empty string.
    ASSERT_TRUE(store_.WriteContentTo(file, "[1]"));
    EXPECT_EQ(FileBytes(file), std::string(kBom) + "[1]");
    EXPECT_EQ(store_.ReadContentFrom(file), "[1]");
    EXPECT_EQ(store_.ReadContentFrom(DataFolder() / "missing.csv"), "");
}

} // namespace
