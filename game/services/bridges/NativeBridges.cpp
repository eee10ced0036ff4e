/*
 * Passes reminder, share and version requests to the phone's native plug-ins as static calls that
 * name a class and a method, and skips the call when no plug-ins are installed. Each reminder gets
 * a random id, which joins a list in the key-value store. Cancelling all reminders reads that list
 * back, so it can also reach those set in an earlier run.
 */
#include "game/services/bridges/NativeBridges.h"

#include "framework/qv/QVRandom.h"
#include "framework/qv/QVStringExtensions.h"
#include "platform/phone/NativePlugins.h"
#include "platform/storage/KeyValueStore.h"

using platform::KeyValueStore;
using platform::NativePlugins;

namespace {

constexpr std::string_view ALARM_CLASS = "com.orvane.alarmmanager.Bridge";
constexpr std::string_view SHARE_CLASS = "com.orvane.imageshare.Bridge";
/// Decimal ids, each after a comma.
constexpr std::string_view IDS_KEY = "AlarmIds";

} // namespace

void AlarmManager::SendNotification(const std::string& title, const std::string& message, std::int64_t delaySeconds) {
    if (!NativePlugins::IsInstalled())
        return;
    const int id = QVRandom::Int(std::numeric_limits<int>::max());
    KeyValueStore& store = KeyValueStore::Get();
    // Each id brings its own comma, so after 17 and 42 the list ends in ",17,42". It is written
    // before the plug-in is called, so that a kill in between leaves an id without a reminder
    // rather than a reminder that no list names.
    store.SetString(IDS_KEY, store.GetString(IDS_KEY) + "," + std::to_string(id));
    (void)store.Save();
    NativePlugins::Get().CallStatic(ALARM_CLASS, "FireNotification", {title, message, delaySeconds, id});
}

void AlarmManager::CancelAllNotifications() {
    KeyValueStore& store = KeyValueStore::Get();
    if (!NativePlugins::IsInstalled() || !store.HasKey(IDS_KEY))
        return;
    // The pieces that Split returns are views into this string, so it has to outlive the loop.
    const std::string ids = store.GetString(IDS_KEY);
    for (const std::string_view id : Split(ids, ',')) {
        // The comma in front of the first id makes an empty first piece.
        if (!id.empty())
            CancelLocalNotification(ParseNumber<int>(id).value_or(0));
    }
    store.SetString(IDS_KEY, "");
}

void AlarmManager::CancelLocalNotification(int id) {
    if (NativePlugins::IsInstalled())
        NativePlugins::Get().CallStatic(ALARM_CLASS, "CancelNotification", {id});
}

void ImageShare::Share(const std::string& imgPath, const std::string& message, const std::string& title) {
    if (NativePlugins::IsInstalled())
        NativePlugins::Get().CallStatic(SHARE_CLASS, "shareFiltered", {imgPath, message, title});
}

void ImageShare::DoShare(const std::string& imgPath, const std::string& message) {
    Share(imgPath, message, "Shared from Groova Vivar");
}

std::string AppUtil::VersionString() {
    return NativePlugins::IsInstalled() ? NativePlugins::Get().appVersion() : "UNAVAIL";
}
