#include "engine/notify/NotificationStore.h"

#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"
#include "engine/storage/AtomicFile.h"

#include <system_error>

namespace engine::notify {
namespace {

using Clock = std::chrono::system_clock;

long long ToMilliseconds(Clock::time_point moment) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
}

Clock::time_point FromMilliseconds(long long milliseconds) {
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(milliseconds)));
}

struct NotificationFile {
    int nextId = 1;
    std::vector<NotificationChannel> channels;
    std::vector<NotificationRecord> scheduled;
    std::vector<NotificationRecord> displayed;

    template <class V>
    void Fields(V& v) {
        v("nextId", nextId);
        v("channels", channels);
        v("scheduled", scheduled);
        v("displayed", displayed);
    }
};

void MoveAside(const std::filesystem::path& path) {
    auto aside = path;
    aside += ".bad";
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) Log::Error("NotificationCenter: cannot move " + path.string() + " aside: " + error.message());
}

NotificationState ToState(NotificationFile file) {
    NotificationState state;
    state.nextId = file.nextId;
    state.channels = std::move(file.channels);
    for (const auto& record : file.scheduled) {
        auto data = NotificationStore::FromRecord(record);
        auto next = record.nextFireTime ? FromMilliseconds(*record.nextFireTime)
                                        : data.notification.fireTime.value_or(Clock::time_point{});
        state.scheduled.push_back({std::move(data), next});
    }
    for (const auto& record : file.displayed) state.displayed.push_back(NotificationStore::FromRecord(record));
    return state;
}

} // namespace

NotificationRecord NotificationStore::ToRecord(const NotificationData& data) {
    NotificationRecord record;
    record.id = data.id;
    record.channel = data.channelId;
    record.title = data.notification.title;
    record.text = data.notification.text;
    if (data.notification.fireTime) record.fireTime = ToMilliseconds(*data.notification.fireTime);
    if (data.notification.repeatInterval) record.repeatInterval = data.notification.repeatInterval->count();
    return record;
}

NotificationData NotificationStore::FromRecord(const NotificationRecord& record) {
    NotificationData data;
    data.id = record.id;
    data.channelId = record.channel;
    data.notification.title = record.title;
    data.notification.text = record.text;
    if (record.fireTime) data.notification.fireTime = FromMilliseconds(*record.fireTime);
    if (record.repeatInterval) data.notification.repeatInterval = std::chrono::milliseconds(*record.repeatInterval);
    return data;
}

NotificationState NotificationStore::Load(const std::filesystem::path& path) {
    auto text = AtomicFile::ReadText(path);
    if (!text) return {};
    auto parsed = json::ParseWithError<NotificationFile>(*text);
    if (!parsed.value) {
        Log::Error("NotificationCenter: " + path.string() + " is damaged (" + parsed.error +
                   "); it is moved aside and no notifications are kept");
        MoveAside(path);
        return {};
    }
    return ToState(std::move(*parsed.value));
}

bool NotificationStore::Save(const std::filesystem::path& path, const NotificationState& state) {
    NotificationFile file;
    file.nextId = state.nextId;
    file.channels = state.channels;
    for (const auto& entry : state.scheduled) {
        auto record = ToRecord(entry.data);
        record.nextFireTime = ToMilliseconds(entry.nextFireTime);
        file.scheduled.push_back(std::move(record));
    }
    for (const auto& data : state.displayed) file.displayed.push_back(ToRecord(data));
    return AtomicFile::Write(path, json::ToJson(file).dump(2));
}

} // namespace engine::notify
