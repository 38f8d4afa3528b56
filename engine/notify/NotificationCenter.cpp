/*
 * Keeps notification channels, scheduled notifications and displayed ones in a single process-wide
 * state, backed by a JSON file. The first access loads the file and settles what is already
 * overdue; after that a frame hook moves due entries to the displayed list and tells listeners.
 * Changes end in Save, which writes at once unless writes are held, and skips the disk when the
 * serialized state equals the text last saved.
 */
#include "engine/notify/NotificationCenter.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/notify/NotificationStore.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

namespace engine::notify {
namespace {

struct OpenCentre {
    std::filesystem::path path;
    NotificationState state;
    // Set by every Save and cleared once the state is known to match the file, so a held or failed
    // write is still pending for a later Save or for Close.
    bool unsaved = false;
    // The text last read or written: a change that ends where it began costs no write.
    std::string savedText;
};

// Nesting depth of HoldWrites. It lives outside the open centre, so closing or reopening does not
// reset it.
int& Holds() {
    static int holds = 0;
    return holds;
}

std::optional<OpenCentre>& Centre() {
    static std::optional<OpenCentre> centre;
    return centre;
}

// Opens the default file on first use, so callers need not call Open. The returned reference dies
// with the centre, at Close or at the next Open.
NotificationState& State() {
    if (!Centre()) NotificationCenter::Open(NotificationCenter::DefaultPath());
    return Centre()->state;
}

void EraseId(std::vector<ScheduledNotification>& scheduled, int id) {
    std::erase_if(scheduled, [id](const ScheduledNotification& entry) { return entry.data.id == id; });
}

void EraseId(std::vector<NotificationData>& displayed, int id) {
    std::erase_if(displayed, [id](const NotificationData& data) { return data.id == id; });
}

} // namespace

std::filesystem::path NotificationCenter::DefaultPath() {
    return Paths::DataFolder() / "notifications.json";
}

void NotificationCenter::Open(const std::filesystem::path& path) {
    Centre() = OpenCentre{path, NotificationStore::Load(path), false, {}};
    // The baseline is the loaded state serialized again, not the bytes of the file, so later
    // comparisons see only real changes of state and not differences in formatting.
    Centre()->savedText = NotificationStore::Text(Centre()->state);
    // Whatever fell due before this run started was shown by the platform, not by the app.
    auto startedAt = Time::Now();
    auto& scheduled = Centre()->state.scheduled;
    bool changed = false;
    for (auto entry = scheduled.begin(); entry != scheduled.end();) {
        if (entry->nextFireTime > startedAt) {
            ++entry;
            continue;
        }
        changed = true;
        // Fire returns true for a repeating entry, which stays with its new time; a one-time entry
        // is erased, and erase yields the next position. No listener is notified on this path.
        entry = Fire(*entry, startedAt) ? entry + 1 : scheduled.erase(entry);
    }
    if (changed) Save();
}

void NotificationCenter::Close() {
    // Holds are not consulted here: pending changes are written even while writes are held, since
    // the state is dropped right after.
    if (Centre() && Centre()->unsaved && NotificationStore::Text(Centre()->state) != Centre()->savedText)
        NotificationStore::Save(Centre()->path, Centre()->state);
    Centre().reset();
}

void NotificationCenter::Save() {
    if (!Centre()) return;
    // Marked before the hold check, so that the last ReleaseWrites knows there is something to
    // write.
    Centre()->unsaved = true;
    if (Holds() > 0) return;
    auto& centre = *Centre();
    auto text = NotificationStore::Text(centre.state);
    if (text == centre.savedText || AtomicFile::Write(centre.path, text)) {
        centre.savedText = std::move(text);
        centre.unsaved = false;
        return;
    }
    Log::Error("NotificationCenter: cannot write " + centre.path.string());
}

void NotificationCenter::HoldWrites() {
    ++Holds();
}

void NotificationCenter::ReleaseWrites() {
    // Only the release that brings the depth to zero writes, so several changes inside nested
    // holds cost one write. A release without a matching hold is ignored.
    if (Holds() > 0 && --Holds() == 0 && Centre() && Centre()->unsaved) Save();
}

// Hands the pending path and text to a caller that does the writing itself and then reports back
// through MarkSaved. Changes that cancelled each other out clear the flag and give nothing.
std::optional<NotificationCenter::UnsavedFile> NotificationCenter::Unsaved() {
    if (!Centre() || !Centre()->unsaved) return std::nullopt;
    auto text = NotificationStore::Text(Centre()->state);
    if (text == Centre()->savedText) {
        Centre()->unsaved = false;
        return std::nullopt;
    }
    return UnsavedFile{Centre()->path, std::move(text)};
}

// Takes the state as it is now for the saved one, so it is right only if nothing has changed since
// Unsaved returned its text.
void NotificationCenter::MarkSaved() {
    if (!Centre()) return;
    Centre()->savedText = NotificationStore::Text(Centre()->state);
    Centre()->unsaved = false;
}

void NotificationCenter::RegisterNotificationChannel(const NotificationChannel& channel) {
    auto& channels = State().channels;
    auto found =
        std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channel.id; });
    // A known id is overwritten in place, which keeps the channel's position and leaves its
    // notifications alone.
    if (found != channels.end())
        *found = channel;
    else
        channels.push_back(channel);
    Save();
}

std::optional<NotificationChannel> NotificationCenter::GetNotificationChannel(std::string_view id) {
    for (const auto& channel : State().channels)
        if (channel.id == id) return channel;
    return std::nullopt;
}

std::vector<NotificationChannel> NotificationCenter::GetNotificationChannels() {
    return State().channels;
}

// Takes the channel's scheduled and displayed notifications with it, so none is left pointing to a
// channel that is gone.
void NotificationCenter::DeleteNotificationChannel(std::string_view id) {
    auto& state = State();
    std::erase_if(state.channels, [id](const auto& channel) { return channel.id == id; });
    std::erase_if(state.scheduled, [id](const auto& entry) { return entry.data.channelId == id; });
    std::erase_if(state.displayed, [id](const auto& data) { return data.channelId == id; });
    Save();
}

NotificationCenter::TimePoint NotificationCenter::FirstFireTime(const Notification& notification,
                                                                TimePoint sentAt) {
    // An explicit time wins even when there is a repeat interval. One in the past is accepted and
    // falls due at the next Update.
    if (notification.fireTime) return *notification.fireTime;
    if (notification.repeatInterval) return sentAt + *notification.repeatInterval;
    return sentAt;
}

int NotificationCenter::SendNotification(const Notification& notification, std::string_view channelId) {
    if (!GetNotificationChannel(channelId)) {
        Log::Error("NotificationCenter: no channel \"" + std::string(channelId) + "\"; the notification \"" +
                   notification.title + "\" is not sent");
        return -1;
    }
    // Fire divides by the interval and relies on it to move the time forward, so zero and negative
    // values are refused here.
    if (notification.repeatInterval && notification.repeatInterval->count() <= 0) {
        Log::Error("NotificationCenter: the repeat interval of \"" + notification.title +
                   "\" is not positive");
        return -1;
    }
    auto& state = State();
    // The largest int is never handed out, so the increment below cannot overflow, and valid ids
    // stay positive and distinct from the -1 of a failure.
    if (state.nextId <= 0 || state.nextId == std::numeric_limits<int>::max()) {
        Log::Error("NotificationCenter: no notification id is left; \"" + notification.title +
                   "\" is not sent");
        return -1;
    }
    int id = state.nextId++;
    NotificationData data{id, std::string(channelId), notification};
    state.scheduled.push_back({std::move(data), FirstFireTime(notification, Time::Now())});
    Save();
    return id;
}

void NotificationCenter::CancelScheduledNotification(int id) {
    EraseId(State().scheduled, id);
    Save();
}

void NotificationCenter::CancelDisplayedNotification(int id) {
    EraseId(State().displayed, id);
    Save();
}

// The id counter is kept, so ids of cancelled notifications are not given out again.
void NotificationCenter::CancelAllNotifications() {
    State().scheduled.clear();
    State().displayed.clear();
    Save();
}

NotificationStatus NotificationCenter::CheckScheduleStatus(int id) {
    const auto& state = State();
    // The scheduled list is searched first: a repeating notification that has already fired is in
    // both lists and reports Scheduled.
    for (const auto& entry : state.scheduled)
        if (entry.data.id == id) return NotificationStatus::Scheduled;
    for (const auto& data : state.displayed)
        if (data.id == id) return NotificationStatus::Delivered;
    return NotificationStatus::Unknown;
}

std::vector<ScheduledNotification> NotificationCenter::ScheduledNotifications() {
    return State().scheduled;
}

std::vector<NotificationData> NotificationCenter::DisplayedNotifications() {
    return State().displayed;
}

// Shows the entry and, if it repeats, moves it to its next time; false tells the caller to remove
// it from the schedule.
bool NotificationCenter::Fire(ScheduledNotification& entry, TimePoint now) {
    auto& displayed = Centre()->state.displayed;
    // Dropping the earlier showing keeps one displayed entry per id, with the latest at the end.
    EraseId(displayed, entry.data.id);
    displayed.push_back(entry.data);
    Log::Info("NotificationCenter: notification " + std::to_string(entry.data.id) + " \"" +
              entry.data.notification.title + "\" on \"" + entry.data.channelId + "\" fell due");
    const auto& repeat = entry.data.notification.repeatInterval;
    if (!repeat) return false;
    // Intervals missed in between collapse into one showing, and the new time is always after now.
    // Due at 10:00, repeating hourly, with now at 12:30: 2 whole intervals plus 1 makes 3, so the
    // next time is 13:00.
    auto intervalsPassed = (now - entry.nextFireTime) / *repeat + 1;
    entry.nextFireTime += intervalsPassed * *repeat;
    return true;
}

void NotificationCenter::Update(TimePoint now) {
    // Listeners may send or cancel notifications, so the due ones are picked first.
    std::vector<int> due;
    // Ids are collected rather than iterators, which a listener's change to the list could
    // invalidate. What a listener sends during this pass waits for the next Update.
    for (const auto& entry : State().scheduled)
        if (entry.nextFireTime <= now) due.push_back(entry.data.id);
    for (int id : due) {
        auto& scheduled = State().scheduled;
        auto found =
            std::find_if(scheduled.begin(), scheduled.end(), [id](const auto& e) { return e.data.id == id; });
        // Cancelled by a listener of an earlier one.
        if (found == scheduled.end()) continue;
        // Copied because the entry may be erased on the next line, and listeners still need its
        // data.
        auto fired = found->data;
        if (!Fire(*found, now)) scheduled.erase(found);
        Save();
        // Raised last, so listeners find the entry already displayed and rescheduled or removed.
        notificationReceived.Raise(fired);
    }
}

void NotificationCenter::InstallFrameHook(Engine& engine) {
    engine.AddFrameHook(FramePhase::Input, [] { Update(Time::Now()); });
}

} // namespace engine::notify
