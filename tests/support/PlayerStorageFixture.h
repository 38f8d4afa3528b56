/*
 * Gives each storage test its own folder, preference file and clock, and collects the error lines
 * logged meanwhile. SetUp points the global engine services at these, and TearDown puts them back
 * so the next test does not inherit them. The remaining helpers build a player, read files and
 * search the collected errors.
 */
#pragma once

#include "core/Player.h"
#include "core/PlayerConfigureScriptableObject.h"
#include "core/SystemUtility.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/time/Time.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace support {

// A temporary data folder and preference store, a fixed local "now" (3 May 2024, 10:08:12) and the
// error lines of the log, for tests of the per-player files and settings.
class PlayerStorageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetDataFolder(scratch_.Path());
        engine::StoredPreferences::Open(scratch_ / "prefs.json");
        SetLocalNow(2024, 5, 3, 10, 8, 12);
        // The sink captures this fixture, so TearDown must remove it before the fixture is
        // destroyed.
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors_.emplace_back(line);
        });
    }

    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        engine::Time::ResetNow();
        engine::StoredPreferences::Close();
        engine::Paths::Reset();
    }

    // Takes ordinary calendar numbers and shifts them to what std::tm expects: years since 1900
    // and months from 0, so 2024 and 5 become 124 and 4.
    static void SetLocalNow(int year, int month, int day, int hour, int minute, int second) {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = second;
        // A negative value lets mktime work out whether daylight saving applies on that date; a
        // fixed 0 or 1 could move the time by an hour.
        local.tm_isdst = -1;
        engine::Time::SetNow(engine::Time::WallClock::from_time_t(std::mktime(&local)));
    }

    // A player as the backend sends it: name and community enciphered.
    static Player MakePlayer(const std::string& memberId, const std::string& name, const std::string& area) {
        Player player;
        player.account = "group";
        player.member_id = memberId;
        player.name = SystemUtility::QuelmarEncode(name);
        player.area_name = SystemUtility::QuelmarEncode(area);
        // The member code is enciphered as well, after the prefix is added: id 7 encodes "M7". The
        // id itself and the fields below stay plain.
        player.member_code = SystemUtility::QuelmarEncode("M" + memberId);
        player.birthday = "1950-03-15";
        player.sex = "1";
        player.height = "165";
        player.weight = "60";
        return player;
    }

    [[nodiscard]] std::filesystem::path DataFolder() const { return scratch_.Path(); }

    // The placeholder for a failed read keeps a missing file distinct from an empty one, which
    // gives an empty string.
    static std::string FileBytes(const std::filesystem::path& file) {
        return engine::AtomicFile::ReadBytes(file).value_or("<missing>");
    }

    [[nodiscard]] bool LoggedErrorContaining(std::string_view part) const {
        for (const auto& line : errors_)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    ScratchFolder scratch_;
    PlayerConfigureScriptableObject configure_;
    std::vector<std::string> errors_;

private:
    std::uint64_t sink_ = 0;
};

} // namespace support
