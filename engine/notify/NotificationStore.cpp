/*
 * Turns the notification state into JSON text and back, checking whatever it reads. Load parses
 * the file twice over: first into plain JSON entries, then entry by entry into typed ones through
 * ValidFile, and ToState rebuilds the state from those that pass. Text goes the other way through
 * ToRecord, and Save hands its result to AtomicFile. Nothing is kept here between calls, so the
 * caller owns the state.
 */
#include "engine/notify/NotificationStore.h"

#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DamagedFile.h"

#include <algorithm>

namespace engine::notify {
namespace {

using Clock = std::chrono::system_clock;

// Anything finer than a millisecond is cut off, so a moment 1.2345678 s after 1970 is stored as
// 1234 and comes back as 1.234 s.
long long ToMilliseconds(Clock::time_point moment) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
}

// Needs a value already within the bounds below: on a nanosecond clock the count is multiplied by
// a million, and a wild number from a file would overflow.
Clock::time_point FromMilliseconds(long long milliseconds) {
    return Clock::time_point(
        std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(milliseconds)));
}

// The file's shape; read first with every entry as plain JSON, so one damaged entry costs only itself.
template <class Number, class Channel, class Record> struct NotificationFileOf {
    // Value-initialised, so the typed file starts at 0 while the raw one starts as null, which
    // ValidNextId reads as not stored.
    Number nextId{};
    std::vector<Channel> channels;
    std::vector<Record> scheduled;
    std::vector<Record> displayed;

    // These names are the file's keys, for reading and writing alike; renaming one loses that part
    // of the files already saved.
    template <class V> void Fields(V& v) {
        v("nextId", nextId);
        v("channels", channels);
        v("scheduled", scheduled);
        v("displayed", displayed);
    }
};

using NotificationFile = NotificationFileOf<int, NotificationChannel, NotificationRecord>;
using RawNotificationFile = NotificationFileOf<json::Json, json::Json, json::Json>;

// Bounds no real entry reaches: ids far below INT_MAX so that counting on cannot overflow, times
// from 1970 to 2200 (the clock counts nanoseconds, which end in 2262), repeats of a year at most.
constexpr int kMostId = 1'000'000'000;
constexpr long long kLatestMilliseconds = 7'258'118'400'000LL;
// 366 days, or 31,622,400,000 ms, so that a repeat as long as a leap year still passes.
constexpr long long kLongestRepeatMilliseconds = 366LL * 24 * 60 * 60 * 1000;

// An absent time passes, since both times are optional in a record; both ends of the range are
// allowed.
bool IsSaneTime(const std::optional<long long>& milliseconds) {
    return !milliseconds || (*milliseconds >= 0 && *milliseconds <= kLatestMilliseconds);
}

// Gives the reason for the log, or an empty string when the record can be kept. A repeat of 0 is
// refused, as it would never move a notification on to a later time.
std::string RecordProblem(const NotificationRecord& record) {
    if (record.id <= 0 || record.id > kMostId) return "its id is out of range";
    if (!IsSaneTime(record.fireTime) || !IsSaneTime(record.nextFireTime)) return "a time is out of range";
    if (record.repeatInterval &&
        (*record.repeatInterval <= 0 || *record.repeatInterval > kLongestRepeatMilliseconds))
        return "its repeat interval is not between 1 ms and a year";
    return {};
}

// The index is the entry's place in its array in the file, counted from 0 and including entries
// dropped before it.
void LogDropped(const std::filesystem::path& path, const std::string& what, std::size_t index,
                const std::string& why) {
    Log::Error("NotificationCenter: " + what + " " + std::to_string(index) + " in " + path.string() +
               " is dropped: " + why);
}

// Survivors keep the order of the file. The record is made afresh on each turn, so a half-read
// entry leaves nothing behind in the next one.
std::vector<NotificationRecord> ValidRecords(const std::vector<json::Json>& items, const std::string& what,
                                             const std::filesystem::path& path) {
    std::vector<NotificationRecord> records;
    for (std::size_t i = 0; i < items.size(); ++i) {
        NotificationRecord record;
        std::string error;
        if (!json::FromJson(items[i], record, error)) {
            LogDropped(path, what, i, error);
            continue;
        }
        if (auto problem = RecordProblem(record); !problem.empty()) {
            LogDropped(path, what, i, problem);
            continue;
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<NotificationChannel> ValidChannels(const std::vector<json::Json>& items,
                                               const std::filesystem::path& path) {
    std::vector<NotificationChannel> channels;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Checked before it is read, since a number outside the enum's values cannot be held by it.
        int importance = static_cast<int>(Importance::Default);
        std::string error;
        // An entry without an importance, or one that is no object at all, skips this check and is
        // judged by FromJson below.
        if (items[i].is_object() && items[i].contains("importance") &&
            (!json::FromJson(items[i]["importance"], importance, error) ||
             importance < static_cast<int>(Importance::None) ||
             importance > static_cast<int>(Importance::High))) {
            LogDropped(path, "channel", i, "its importance is out of range");
            continue;
        }
        NotificationChannel channel;
        if (!json::FromJson(items[i], channel, error)) {
            LogDropped(path, "channel", i, error);
            continue;
        }
        channels.push_back(std::move(channel));
    }
    return channels;
}

// A damaged counter goes on after the highest id kept, so no id is given twice.
int ValidNextId(const json::Json& stored, const NotificationFile& file, const std::filesystem::path& path) {
    int highest = 0;
    // Goes over pointers because a braced list of the vectors themselves would copy both.
    for (const auto* records : {&file.scheduled, &file.displayed})
        for (const auto& record : *records)
            highest = std::max(highest, record.id);
    // A null counter is not logged as damage; with no records left, counting starts at 1.
    if (stored.is_null()) return highest + 1;
    int nextId = 1;
    std::string error;
    // With 7 as the highest id kept, a stored 12 is used as it is, while a stored 5 or 7 is
    // refused and 8 comes next.
    if (!json::FromJson(stored, nextId, error) || nextId <= highest || nextId > kMostId) {
        Log::Error("NotificationCenter: nextId in " + path.string() + " is damaged; ids go on after " +
                   std::to_string(highest));
        return highest + 1;
    }
    return nextId;
}

NotificationFile ValidFile(const RawNotificationFile& raw, const std::filesystem::path& path) {
    NotificationFile file;
    file.channels = ValidChannels(raw.channels, path);
    file.scheduled = ValidRecords(raw.scheduled, "scheduled notification", path);
    file.displayed = ValidRecords(raw.displayed, "displayed notification", path);
    // Has to come last: the counter is checked against the scheduled and displayed records already
    // placed in file.
    file.nextId = ValidNextId(raw.nextId, file, path);
    return file;
}

NotificationState ToState(NotificationFile file) {
    NotificationState state;
    state.nextId = file.nextId;
    state.channels = std::move(file.channels);
    for (const auto& record : file.scheduled) {
        auto data = NotificationStore::FromRecord(record);
        // Worked out before data is moved from below. Without a stored next time the first fire
        // time serves, and without that 1970, a moment already past.
        auto next = record.nextFireTime ? FromMilliseconds(*record.nextFireTime)
                                        : data.notification.fireTime.value_or(Clock::time_point{});
        state.scheduled.push_back({std::move(data), next});
    }
    for (const auto& record : file.displayed)
        state.displayed.push_back(NotificationStore::FromRecord(record));
    return state;
}

} // namespace

NotificationRecord NotificationStore::ToRecord(const NotificationData& data) {
    NotificationRecord record;
    record.id = data.id;
    record.channel = data.channelId;
    record.title = data.notification.title;
    record.text = data.notification.text;
    // Optional values stay unset when absent. nextFireTime is not filled here, because
    // NotificationData has none; Text adds it for scheduled entries.
    if (data.notification.fireTime) record.fireTime = ToMilliseconds(*data.notification.fireTime);
    if (data.notification.repeatInterval) record.repeatInterval = data.notification.repeatInterval->count();
    return record;
}

// Checks nothing itself, so times must be in range beforehand, as ValidRecords ensures for Load.
// The record's nextFireTime is left to ToState.
NotificationData NotificationStore::FromRecord(const NotificationRecord& record) {
    NotificationData data;
    data.id = record.id;
    data.channelId = record.channel;
    data.notification.title = record.title;
    data.notification.text = record.text;
    if (record.fireTime) data.notification.fireTime = FromMilliseconds(*record.fireTime);
    if (record.repeatInterval)
        data.notification.repeatInterval = std::chrono::milliseconds(*record.repeatInterval);
    return data;
}

NotificationState NotificationStore::Load(const std::filesystem::path& path) {
    auto text = AtomicFile::ReadText(path);
    if (!text) return {};
    auto parsed = json::ParseWithError<RawNotificationFile>(*text);
    if (!parsed.value) {
        Log::Error("NotificationCenter: " + path.string() + " is damaged (" + parsed.error +
                   "); it is moved aside and no notifications are kept");
        // Moved away because the next Save to this path would otherwise replace the damaged text.
        DamagedFile::MoveAside(path, "NotificationCenter");
        return {};
    }
    // Entries dropped here are still in the file until the next Save writes the state without
    // them.
    return ToState(ValidFile(*parsed.value, path));
}

bool NotificationStore::Save(const std::filesystem::path& path, const NotificationState& state) {
    return AtomicFile::Write(path, Text(state));
}

std::string NotificationStore::Text(const NotificationState& state) {
    NotificationFile file;
    file.nextId = state.nextId;
    file.channels = state.channels;
    for (const auto& entry : state.scheduled) {
        auto record = ToRecord(entry.data);
        // Kept apart from fireTime, since a repeating notification's next time moves on while its
        // first one stays.
        record.nextFireTime = ToMilliseconds(entry.nextFireTime);
        file.scheduled.push_back(std::move(record));
    }
    for (const auto& data : state.displayed)
        file.displayed.push_back(ToRecord(data));
    return json::ToJson(file).dump(2);
}

} // namespace engine::notify
